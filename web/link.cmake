# The remembered password lives in the system keyring.
find_package(Qt5Keychain REQUIRED)
target_link_libraries(lumivex PUBLIC qt5keychain)
