#ifndef KORCheckSurface_h
#define KORCheckSurface_h

#include "KORSurLimits.h"
#include "KORTOVOperator.h"

class KORError;
class KORSurface;

// Examines a surface within limits: evaluation coherent with the global equation, continuity of
// points and first and second derivatives at the corners shared by patches, numerical precision of
// each patch. Findings are returned as error objects, never raised; with console output each one is
// also written to the modeler's output.
class KORCheckSurface : public KORTOVOperator
{
public:
  // The limits are the surface's.
  KORCheckSurface(KORGeoFactory* iFactory, KORSurface* iSurface);
  ~KORCheckSurface() override = default;

  void SetLimits(const KORSurLimits& iLimits);
  void SetConsoleOutput();
  // Returns 0.
  int Run() override;
  // A new array holding one new "GeoObIntBadGeometry" error when anything was found (oCount 1), else
  // null (oCount 0). The caller owns the array and the error.
  KORError** GetCheckResult(long& oCount) const;

private:
  void CheckCoherence();
  void CheckContinuity(long iPatchU, long iPatchV, long iLastPatchU, long iLastPatchV);
  void CheckPrecision(long iPatchU, long iPatchV);
  void Report(const char* iText, double iValue);

  KORSurface* _surface;
  KORSurLimits _limits;
  bool _console = false;
  bool _badGeometry = false;
};

#endif
