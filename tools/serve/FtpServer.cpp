/*
 * Runs a Python FTP server as a child process and talks with it over one socket pair. The child is
 * expected to write its port and then its password, a line each, and later a line for each path
 * that is asked for, which TakeDownloads collects. Both sides share the root folder, where Put
 * writes.
 */
#include "serve/FtpServer.h"

#include "platform/core/Engine.h"

#include <csignal>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Services {

std::filesystem::path DataFolder() {
    return Platform::Engine::DefaultShareFolder().parent_path() / "tofkin-serve";
}

FtpServer::FtpServer(std::filesystem::path folder, int port) : root(std::move(folder)) {
    create_directories(root);
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::system_error(errno, std::generic_category(), "Can't start the FTP server");
    _channel = ends[0];

    // The system's interpreter is the one that sees Debian's pyftpdlib.
    std::vector<std::string> words{"/usr/bin/python3", DataFolder() / "ftp_server.py", root, std::to_string(port),
                                   login};
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies on 0 and 1 survive the exec, while both originals are closed by it.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    if (posix_spawn(&_process, arguments[0], &actions, nullptr, arguments.data(), environ) != 0)
        _process = 0;
    posix_spawn_file_actions_destroy(&actions);
    // With this end still open here, ReadLine would wait forever for a child that died.
    close(ends[1]);

    _port = std::atoi(ReadLine().c_str());
    password = ReadLine();
    if (_port == 0) {
        // The destructor doesn't run after a constructor that throws.
        Stop();
        throw std::runtime_error("Can't start the FTP server: is python3-pyftpdlib installed, and its port free?");
    }
    _reachedAt = _port;
}

FtpServer::~FtpServer() {
    Stop();
}

void FtpServer::Stop() const {
    close(_channel);
    // A process of 0 was not started, and kill would take 0 for this whole process group.
    if (_process > 0) {
        kill(_process, SIGKILL);
        waitpid(_process, nullptr, 0);
    }
}

void FtpServer::Put(const std::string& path, const std::string& bytes) const {
    create_directories((root / path).parent_path());
    std::ofstream(root / path, std::ios::binary) << bytes;
}

std::vector<std::string> FtpServer::TakeDownloads() {
    std::vector<std::string> paths;
    // A child that has ended adds POLLHUP, which ends the loop; reading on would give empty lines
    // without end.
    for (pollfd waiting{_channel, POLLIN, 0}; poll(&waiting, 1, 0) > 0 && waiting.revents == POLLIN;)
        paths.push_back(ReadLine());
    return paths;
}

std::string FtpServer::ReadLine() const {
    std::string line;
    for (char c; TEMP_FAILURE_RETRY(read(_channel, &c, 1)) == 1 && c != '\n';)
        line += c;
    return line;
}

}
