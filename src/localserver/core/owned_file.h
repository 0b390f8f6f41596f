/*
 * Ties a descriptor to one owner at a time: moving hands it on and leaves -1 behind, which marks
 * an object that has nothing to close.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace Backend {

/// A file descriptor, closed with the object.
class OwnedFile {
public:
    explicit OwnedFile(int descriptor = -1) : descriptor(descriptor) {}
    ~OwnedFile() { reset(); }
    OwnedFile(OwnedFile&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    OwnedFile(const OwnedFile&) = delete;
    OwnedFile& operator=(const OwnedFile&) = delete;
    OwnedFile& operator=(OwnedFile&&) = delete;

    int get() const { return descriptor; }
    bool valid() const { return descriptor >= 0; }
    void reset() {
        // Set to -1 before closing, so that a second reset or the destructor does not close a
        // number that the system may have given out again.
        if (descriptor >= 0) close(std::exchange(descriptor, -1));
    }

private:
    int descriptor;
};

}  // namespace Backend
