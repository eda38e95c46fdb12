/*
 * Watches the parent directory through inotify for files created or moved into it, and marks when
 * one of them carries the watched name; seen drains the non-blocking queue on each call and stays
 * true once set.
 */
#include "FileWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace test {

FileWatch::FileWatch(const std::filesystem::path& watched) : name_(watched.filename().string())
{
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // The directory is watched rather than the file, because the file need not exist yet.
    if (fd_ < 0 || inotify_add_watch(fd_, watched.parent_path().c_str(), IN_CREATE | IN_MOVED_TO) < 0)
        ADD_FAILURE() << "cannot watch " << watched.parent_path();
}

FileWatch::~FileWatch()
{
    if (fd_ >= 0) close(fd_);
}

bool FileWatch::seen()
{
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t got = fd_ < 0 ? -1 : read(fd_, buffer, sizeof buffer);
        // The non-blocking read returns -1 once the queue is empty, which ends the drain.
        if (got <= 0) break;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->mask & IN_Q_OVERFLOW) ADD_FAILURE() << "too many files made while watching " << name_;
            if (event->len && !(event->mask & IN_ISDIR) && name_ == event->name) seen_ = true;
            // Each record is the header followed by len bytes of padded name, and the next record
            // starts right after.
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    return seen_;
}

} // namespace test
