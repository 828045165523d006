#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Services {

// The files of tools/serve/data, where the build keeps them.
std::filesystem::path DataFolder();

// Serves a folder, read only, to one user with a password made for this run. It is a child process, which ends with
// this object or with this process.
class FtpServer {
public:
    // Port 0 takes a free one. Throws when the server can't start.
    FtpServer(std::filesystem::path root, int port);
    FtpServer(const FtpServer&) = delete;
    ~FtpServer();

    // "ftp://127.0.0.1:port", by the port that clients reach it at.
    std::string Url() const { return "ftp://127.0.0.1:" + std::to_string(_reachedAt); }
    // From now on its address names that port, as that of a slow link in front of it.
    void ReachAt(int port) { _reachedAt = port; }
    int Port() const { return _port; }
    // Adds or replaces a file.
    void Put(const std::string& path, const std::string& bytes) const;
    // The paths that were asked for since the last call.
    std::vector<std::string> TakeDownloads();

    const std::filesystem::path root;
    const std::string login = "promo";
    std::string password;

private:
    std::string ReadLine() const;
    void Stop() const;

    int _process = 0;
    // The child's standard input and output.
    int _channel = -1;
    int _port = 0;
    int _reachedAt = 0;
};

}
