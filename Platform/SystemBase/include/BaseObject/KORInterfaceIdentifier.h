#ifndef KORInterfaceIdentifier_h
#define KORInterfaceIdentifier_h

// Gives an interface a fixed identifier ("XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX") instead of the one
// derived from its name. Read by the interface generator; it stands for nothing in the code.
#define KORInterfaceIdentifier(Itf, Text)

#endif
