#ifndef KORSpecAttrKind_h
#define KORSpecAttrKind_h

// Type codes of feature attributes.
enum KORSpecAttrKind : int
{
  tk_string = 1,
  tk_integer = 2,
  tk_double = 4,
  tk_boolean = 6,
  tk_octet = 10,
  tk_external = 22,
  tk_specobject = 23,
  tk_list = 25,
  tk_component = 26
};

#endif
