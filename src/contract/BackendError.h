#pragma once

#include <string>

enum class BackendErrorCode {
    None = 0,

    // The call may succeed when it is sent again.
    ConnectionError = 1, ///< The request never left this device.
    AnswerLost = 2,      ///< The request left, and may or may not have run.
    ServiceUnavailable = 3,

    // The server has refused the call and changed nothing.
    NotAuthenticated = 100,
    InvalidRequest = 101,
    RequestTooLarge = 102,
    UnknownFunction = 103,
    InvalidParams = 104,
    NotAllowed = 105,
    NotFound = 106,
    AlreadyExists = 107,
    LimitExceeded = 108,
    InternalError = 109,
    AccountNotFound = 110,
    NameNotAvailable = 111,
    ItemNotFound = 112,
    LinkedAccountAlreadyClaimed = 1012,
    WrongPrice = 1053,
    InsufficientFunds = 1059,
};

const char* GetErrorName(BackendErrorCode code);

/// Why a backend call failed. The message is fit to show to the player.
struct BackendError {
    BackendErrorCode Error = BackendErrorCode::None;
    std::string ErrorMessage;

    /// Whether sending the same call again can help.
    bool IsTransient() const;
    /// The code's name and the message, for logs.
    std::string GenerateErrorReport() const;
};
