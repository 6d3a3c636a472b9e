#ifndef KORSymbolType_h
#define KORSymbolType_h

// The symbol of a marker, kept as given (1 the default cross).
typedef int SymbolType;

#endif
