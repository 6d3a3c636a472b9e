#ifndef KORConnectInit_h
#define KORConnectInit_h

#include "KORMathSetOfPointsND.h"
#include "KORSysTypes.h"

// Base of the start-point finders of the connects: a set of start points of one dimension that Run
// fills, read with Beginning, Next and GetInitPoint.
class KORConnectInit
{
public:
  explicit KORConnectInit(long iDimension);
  KORConnectInit(const KORConnectInit&) = delete;
  KORConnectInit& operator=(const KORConnectInit&) = delete;
  virtual ~KORConnectInit() = default;

  virtual long Run() = 0;
  // Continuation of the start system from ioPoint in iSteps steps; false by default.
  virtual KORBoolean RunHomotopy(const long& iSteps, double* ioPoint);
  // Solves the start system again from ioPoint; false by default.
  virtual KORBoolean Reconverge(double* ioPoint);

  long GetNumberOfInits() const { return _inits.GetNumberOfPoints(); }
  void Beginning() { _position = -1; }
  unsigned char Next() { return ++_position < GetNumberOfInits() ? 1 : 0; }
  // Copies the current point; outside the iteration raises 0x20005 ("Beginning and Next",
  // "GetInitPoint").
  void GetInitPoint(double* oPoint) const;
  long GetInitDimension() const { return _inits.GetDimension(); }

protected:
  KORMathSetOfPointsND _inits;

private:
  long _position = -1;
};

#endif
