// COM on the user-interface thread, and how that thread behaves while it waits for a server.
#pragma once

namespace runtime {

/// For as long as it lives the thread may make COM calls, and has a message filter that keeps the windows
/// painted and tries again when a server is busy.
class Apartment {
public:
    Apartment();
    ~Apartment();

    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;
};

/// Handles the messages that are waiting, but throws away keys and clicks. Kept for later, they would start
/// commands long after they were given, or dismiss a message before anyone has read it.
void repaintAndDropInput();

} // namespace runtime
