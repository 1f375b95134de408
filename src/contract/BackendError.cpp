/*
 * Gives backend error codes their names, sorts out the failures worth sending again, and joins
 * name and message into one line for logs.
 */
#include "contract/BackendError.h"

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new code that lacks a name. The returned literals live as long as the program, so nobody frees
// them.
const char* GetErrorName(BackendErrorCode code) {
    switch (code) {
    case BackendErrorCode::None:
        return "None";
    case BackendErrorCode::ConnectionError:
        return "ConnectionError";
    case BackendErrorCode::AnswerLost:
        return "AnswerLost";
    case BackendErrorCode::ServiceUnavailable:
        return "ServiceUnavailable";
    case BackendErrorCode::NotAuthenticated:
        return "NotAuthenticated";
    case BackendErrorCode::InvalidRequest:
        return "InvalidRequest";
    case BackendErrorCode::RequestTooLarge:
        return "RequestTooLarge";
    case BackendErrorCode::UnknownFunction:
        return "UnknownFunction";
    case BackendErrorCode::InvalidParams:
        return "InvalidParams";
    case BackendErrorCode::NotAllowed:
        return "NotAllowed";
    case BackendErrorCode::NotFound:
        return "NotFound";
    case BackendErrorCode::AlreadyExists:
        return "AlreadyExists";
    case BackendErrorCode::LimitExceeded:
        return "LimitExceeded";
    case BackendErrorCode::InternalError:
        return "InternalError";
    case BackendErrorCode::AccountNotFound:
        return "AccountNotFound";
    case BackendErrorCode::NameNotAvailable:
        return "NameNotAvailable";
    case BackendErrorCode::ItemNotFound:
        return "ItemNotFound";
    case BackendErrorCode::LinkedAccountAlreadyClaimed:
        return "LinkedAccountAlreadyClaimed";
    case BackendErrorCode::WrongPrice:
        return "WrongPrice";
    case BackendErrorCode::InsufficientFunds:
        return "InsufficientFunds";
    }
    // A number that matches no enumerator, such as 999 cast to the enum, lands here instead of
    // running off the end.
    return "Unknown";
}

// AnswerLost counts too, although that request may already have run, so a repeat can run it twice.
bool BackendError::IsTransient() const {
    return Error == BackendErrorCode::ConnectionError || Error == BackendErrorCode::AnswerLost ||
           Error == BackendErrorCode::ServiceUnavailable;
}

// A NotFound error with the message "No item" gives "NotFound: No item".
std::string BackendError::GenerateErrorReport() const {
    return std::string(GetErrorName(Error)) + ": " + ErrorMessage;
}
