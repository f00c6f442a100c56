// COM on the user-interface thread.
#pragma once

namespace runtime {

/// For as long as it lives the thread may make COM calls.
class Apartment {
public:
    Apartment();
    ~Apartment();

    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;
};

} // namespace runtime
