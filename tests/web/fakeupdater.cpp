// Stands in for the updater program: records the arguments it was started with, each ended by
// a zero byte, in the file named by FAKE_UPDATER_RECORD, and ends.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char *argv[])
{
    const char *record = std::getenv("FAKE_UPDATER_RECORD");
    if (!record)
        return 2;
    // Written beside the record and renamed, so the test never reads half a file.
    const std::string partial = std::string(record) + ".part";
    std::FILE *file = std::fopen(partial.c_str(), "wb");
    if (!file)
        return 3;
    for (int i = 1; i < argc; ++i)
        std::fwrite(argv[i], 1, std::strlen(argv[i]) + 1, file);
    if (std::fclose(file) != 0 || std::rename(partial.c_str(), record) != 0)
        return 4;
    return 0;
}
