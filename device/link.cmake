# The relay transport speaks WebSocket; the Bluetooth transport names the camera's GATT UUIDs.
find_package(Qt5 5.15 REQUIRED COMPONENTS WebSockets Bluetooth)
target_link_libraries(lumivex PUBLIC Qt5::WebSockets Qt5::Bluetooth)
# The FTDI transport drives the chips through libftdi1; the serial transport lists the ports
# through Qt's serial-port module.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBFTDI1 REQUIRED IMPORTED_TARGET libftdi1)
find_package(Qt5 5.15 REQUIRED COMPONENTS SerialPort)
target_link_libraries(lumivex PUBLIC Qt5::SerialPort PRIVATE PkgConfig::LIBFTDI1)
