#pragma once

#include "runtime/component.h"

namespace QB::Json {

/// Hosts the polling of requests that go on over scene changes.
class JsonThread : public Component {
public:
    /// The thread that `host` refers to, made on a hidden object of its own if it does not exist.
    static JsonThread& obtain(Weak<JsonThread>& host);
};

}  // namespace QB::Json
