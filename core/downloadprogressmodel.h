#pragma once

// Implemented by list models whose rows can be downloading (the web service's experiment list),
// so that item delegates can draw a row's download progress.
class DownloadProgressModel
{
public:
    virtual ~DownloadProgressModel() = default;
    // True while the row's data file is being downloaded; percent receives 0 to 100.
    virtual bool rowDownloadProgress(int row, int *percent) const = 0;
};
