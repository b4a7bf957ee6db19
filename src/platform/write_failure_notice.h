#pragma once

namespace lootline {

// A component that tells the player that something they did could not be kept: a full disk, a
// folder that cannot be written. When a game operation or a lifecycle call ends with an error
// after one of its durable writes failed, the engine calls the first such component in the
// scene, once the call has ended; the game goes on.
class WriteFailureNotice {
public:
    virtual ~WriteFailureNotice() = default;
    virtual void WriteFailed() = 0;
};

}  // namespace lootline
