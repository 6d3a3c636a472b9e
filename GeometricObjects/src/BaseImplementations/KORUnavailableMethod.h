#ifndef KORUnavailableMethod_h
#define KORUnavailableMethod_h

// Raises the unavailable-method error, internal error 0x20001 with the one text parameter
// iQualifiedName ("<class>::<operation>"), from the source iSource and line iLine.
[[noreturn]] void KORRaiseUnavailableMethod(const char* iQualifiedName, const char* iSource, int iLine);

// The body of a default operation of Class: raises with "Class::Operation" from the class's source and
// the line of the body.
#define KORUnavailableMethod(Class, Operation)                                                                     \
  KORRaiseUnavailableMethod(#Class "::" #Operation, "GeometricObjects\\GeometricImpl.m\\src\\" #Class, __LINE__)

#endif
