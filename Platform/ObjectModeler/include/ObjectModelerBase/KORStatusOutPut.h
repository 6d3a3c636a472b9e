#ifndef KORStatusOutPut_h
#define KORStatusOutPut_h

// The outcome of a check of the object model: 0 passed; other values say why not (2: failed or not
// supported).
using KORStatusOutPut = int;

#endif
