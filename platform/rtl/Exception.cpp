/*
 * Stores the message by move and defines the destructor out of line.
 */
#include "Exception.h"

namespace rtl {

Exception::Exception(std::string message) : FMessage(std::move(message)) {}
Exception::~Exception() = default;

}  // namespace rtl
