#ifndef KORGeometryAttributeKeys_h
#define KORGeometryAttributeKeys_h

// Attribute keys of the operators' records on geometry, each unique in the process, given when the
// library loads.
class KORGeometryAttributeKeys
{
public:
  // The extensions of a surface across its low U, high U, low V and high V sides.
  static const int _Extrapol_UMin;
  static const int _Extrapol_UMax;
  static const int _Extrapol_VMin;
  static const int _Extrapol_VMax;
};

#endif
