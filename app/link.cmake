# The debug-information archive is written with Qt's zip writer, a private class of Qt Gui.
target_link_libraries(lumivex PUBLIC Qt5::GuiPrivate)
