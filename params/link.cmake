# The parameter sets offer their lists to scripts as read-only list properties of Qt Qml.
find_package(Qt5 REQUIRED COMPONENTS Qml)
target_link_libraries(lumivex PUBLIC Qt5::Qml)
