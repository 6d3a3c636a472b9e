#ifndef KORTOVCallStack_h
#define KORTOVCallStack_h

#include <string>
#include <vector>

// The caller's call stack as function names, innermost first (this function's own frame left out):
// "Class::Operation" for a C++ function, the frame's text when it names no function. Each name is
// cut at iMaxLength characters.
std::vector<std::string> KORTOVCallStackNames(int iMaxLength);

// The function name in one frame text of KORStackTrace ("lib.so(symbol+0x10) [0x...]"), without its
// parameter list; the text itself when it holds no symbol.
std::string KORTOVFrameFunctionName(const std::string& iFrame);

#endif
