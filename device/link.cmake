# The relay transport speaks WebSocket; the Bluetooth transport names the camera's GATT UUIDs.
find_package(Qt5 5.15 REQUIRED COMPONENTS WebSockets Bluetooth)
target_link_libraries(lumivex PUBLIC Qt5::WebSockets Qt5::Bluetooth)
