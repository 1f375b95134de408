#pragma once

/// A component that makes the back key wait while it is busy on screen. The handler finds them all by this interface.
class IBackKeyBlocker {
public:
    virtual bool BlocksBackKey() const = 0;

protected:
    virtual ~IBackKeyBlocker() = default;
};
