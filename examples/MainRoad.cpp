// The main road of the kernel, as far as it is built: a knot vector, parameters and limits on it, and
// an error raised and caught the way every caller sees them.

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCrvParamRefMonoArc.h"
#include "KORGeometricObjectsInputError.h"
#include "KORGeoThrow.h"
#include "KORKnotVector.h"
#include "KORGeoFactory.h"
#include "KORTOVEntryPoints.h"
#include "KORTOVOutput.h"

#include <cstdio>
#include <iostream>
#include <sstream>

namespace
{
void ShowKnotVector(const KORKnotVector& iKnots)
{
  std::cout << "Knot vector: degree " << iKnots.GetDegree() << ", " << iKnots.GetNumberOfArcs() << " arcs, "
            << iKnots.GetNumberOfControlPoints() << " control points\n";
  for (double global : {0.0, 1.5, 3.25, 4.0})
  {
    double local = 0.0;
    long arc = 0;
    iKnots.ConvertGlobalToLocalParameter(global, local, arc);
    std::printf("  global %-5g -> arc %ld, local %g\n", global, arc, local);
  }
}

void ShowParametersAndLimits()
{
  // A curve of one arc: its local parameter is the global one.
  static const KORCrvParamRefMonoArc reference;
  const KORCrvParam start(0.5, &reference);
  const KORCrvParam end(2.5, &reference);
  const KORCrvLimits limits(start, end, KORVerifyOrder);
  std::cout << "Parameters: " << start << " and " << end << "\n";
  std::cout << "Limits: " << limits << "\n";
  std::cout << "Limits contain 1.0: " << limits.IsContaining(KORCrvParam(1.0, &reference))
            << ", contain 3.0: " << limits.IsContaining(KORCrvParam(3.0, &reference)) << "\n";
}

void ShowError()
{
  try
  {
    KORGeoThrowInputError(0x20006, "arc number", 1, 4);
  }
  catch (const KORError& error)
  {
    std::cout << "Caught " << error.IsA() << " 0x" << std::hex << error.GetId() << std::dec << ":\n  "
              << error.GetNLSRequest() << "\n  " << error.GetNLSDiagnostic() << "\n";
  }
}
// A root container made, saved, read back and closed through the container entry points, which
// load the topology library by name.
void ShowContainer()
{
  KORGeoFactory* factory = KORCreateTOVContainer(0.002);
  if (!factory)
  {
    std::cout << "Container: no topology library\n";
    return;
  }
  std::cout << "Container: resolution " << factory->GetResolution() << ", model size " << factory->GetModelSize()
            << "\n";
  try
  {
    std::stringstream stream;
    KORSaveTOVContainer(factory, stream);
    KORGeoFactory* loaded = KORLoadTOVContainer(stream);
    std::cout << "Saved in " << stream.str().size() << " bytes, read back with resolution "
              << (loaded ? loaded->GetResolution() : 0.) << "\n";
    KORCloseTOVContainer(loaded);
  }
  catch (const KORError& error)
  {
    std::cout << "Container stream: " << error.GetNLSMessage() << "\n";
  }
  KORCloseTOVContainer(factory);
}
} // namespace

int main()
{
  const KORKnotVector knots(3, 0, 4, 0.0, 1.0, 0);
  ShowKnotVector(knots);
  ShowParametersAndLimits();
  ShowError();
  ShowContainer();
  return 0;
}
