# The result objects offer their lists to scripts as QML list properties.
find_package(Qt5 5.15 REQUIRED COMPONENTS Qml)
target_link_libraries(lumivex PUBLIC Qt5::Qml)
