#ifndef KORChamferSurfaceTOVData_h
#define KORChamferSurfaceTOVData_h

// The stored settings of a chamfer surface. Copied as a whole, pointers included.
class KORSurface;
class KORGeometry;

class KORChamferSurfaceTOVData
{
public:
  // What represents the chamfer.
  enum Kind : long
  {
    GenericRuled = 0,
    Cone = 1,
    Plane = 2
  };

  long kind = GenericRuled;
  // 1 when the represented cone's v runs from contact 2 to contact 1.
  short bordersSwapped = 0;
  // First and last section parameters.
  double firstParam = 0.0;
  double lastParam = 0.0;
  KORSurface* support1 = nullptr;
  KORSurface* support2 = nullptr;
  long orientation1 = 0;
  long orientation2 = 0;
  KORGeometry* contact1 = nullptr;
  KORGeometry* contact2 = nullptr;
  // The caller's chamfer settings, kept for the caller.
  long longOption = 0;
  double value1 = 0.0;
  double value2 = 0.0;
};

#endif
