#ifndef KORPUX_SizeOfGeometry_h
#define KORPUX_SizeOfGeometry_h

// The in-memory size of an instance of every class of the modeler's object model, for tools: a tool
// derives from this class, implements ReportSize and calls GetSizes, which reports 90 rows (name, size
// in bytes) in a fixed order. A class that this build does not hold yet reports 0.
class KORPUX_SizeOfGeometry
{
public:
  KORPUX_SizeOfGeometry() = default;
  KORPUX_SizeOfGeometry(const KORPUX_SizeOfGeometry&) = default;
  KORPUX_SizeOfGeometry& operator=(const KORPUX_SizeOfGeometry&) = default;
  virtual ~KORPUX_SizeOfGeometry();

  // One row: a zero-terminated name and a size; the result is not read.
  virtual int ReportSize(const char* iName, int iSize) = 0;

  // The own rows, then the points, curves, surfaces, clouds and laws.
  void GetSizes();

private:
  void GetSizesPoint();
  void GetSizesCurve();
  void GetSizesSurface();
  void GetSizesCloud();
  void GetSizesLaw();
  void ReportClasses(const char* const* iNames, int iCount);
};

#endif
