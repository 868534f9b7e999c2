#pragma once

#include <QString>

// The one-byte XOR of count bytes (0 for none): the check byte of the camera's frames. It detects
// damaged frames only; it is no protection against anyone.
int xorChecksum(const char *bytes, int count);

// The password digest the web service expects: MD5 of the password's bytes (up to the first zero
// byte), as 32 lower-case hexadecimal characters. The bytes are UTF-8 on Linux and the local
// 8-bit code page on Windows.
QString passwordHash(const QString &password);

// The platform word the web service is told at login: "win" on Windows, "linux" on Linux.
QString platformName();

// Keeps the calling thread's event loop running (all events, pass after pass) until more than ms
// milliseconds have passed; meant for the GUI thread, where it keeps the windows and queued
// signals alive while the caller waits.
void waitProcessingEvents(int ms);

// Processes the calling thread's pending events once, sleeps a millisecond and yields: the pause
// of polling loops on the device thread, so that queued calls reach it without a busy processor.
void processEventsBriefly();
