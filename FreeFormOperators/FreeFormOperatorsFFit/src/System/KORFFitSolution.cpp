#include "System/KORFFitSolution.h"

#include "Allocator/KORFFitBuffer.h"
#include "Numerics/KORFFitBreakpoint.h"
#include "Numerics/KORFFitConventions.h"
#include "Numerics/KORFFitFormRecord.h"
#include "Numerics/KORFFitPointSet.h"
#include "Solvers/KORFFitBandSolver.h"
#include "Spans/KORFFitKnotData.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
bool KORFFitFlag(const unsigned char* iFlags, long iForm, long iByte)
{
  return (iFlags[8 * iForm + iByte] & 1U) != 0;
}

// Whether a bounded tangent lies within its bounds for every coordinate of the form.
bool KORFFitWithinBounds(const double* iEndData, const KORFFitFormRecord& iForm, long iValue, long iLower, long iUpper)
{
  for (int c = 0; c < iForm.nbCoordinates; ++c)
  {
    const double* data = iEndData + 8 * (iForm.columnOffset + c);
    if (data[iValue] < data[iLower] || data[iValue] > data[iUpper])
      return false;
  }
  return true;
}
} // namespace

int FRFWLFIXC(const KORFFitKnotData& iData, const KORFFitPointSet& iPoints, const double* iEndFactors,
              const unsigned char* iEndFlags, const double* iEndData, unsigned char* oFormFixed, int& oError)
{
  oError = 0;
  const long n = iData.poles;
  const long d = iData.degree;
  const long count = iPoints.count;
  std::memset(iData.fixed, 0, static_cast<std::size_t>(n));
  // Interpolated breakpoints: the pole of a C0 breakpoint lies on the curve.
  long pole = 1;
  for (long k = 1; k < iData.spans; ++k)
  {
    const double* record = iData.breakpoints + 3 * k;
    const long continuity = KORFFitBoundaryContinuity(record);
    pole += d - continuity;
    const double position = record[0];
    const double whole = std::round(position);
    if (continuity != 0 || KORFFitBoundaryFlag(record) != 1 || std::fabs(position - whole) > KORFFitEqualReals)
      continue;
    if (pole < 1 || pole > n)
      continue;
    iData.fixed[pole - 1] = 1;
    for (long j = 1; j <= iPoints.columns; ++j)
      iData.controls[(j - 1) * n + pole - 1] = iPoints.Column(j)[static_cast<long>(whole) - 1];
  }
  const double firstLength = iData.breakpoints[4] - iData.breakpoints[1];
  const double lastLength = iData.breakpoints[3 * iData.spans + 1] - iData.breakpoints[3 * (iData.spans - 1) + 1];
  for (long f = 0; f < iPoints.forms; ++f)
  {
    const KORFFitFormRecord& form = iPoints.records[f];
    unsigned char bits = 0;
    const auto taken = [&](long iPole) {
      return iData.fixed[iPole - 1] || (iPole == 1 && (bits & KORFFitFixedStart)) ||
             (iPole == n && (bits & KORFFitFixedEnd)) || (iPole == 2 && (bits & KORFFitFixedStartTangent));
    };
    if (KORFFitFlag(iEndFlags, f, 0))
      bits |= KORFFitFixedStart;
    if (KORFFitFlag(iEndFlags, f, 4))
      bits |= KORFFitFixedEnd;
    const bool startTangent = KORFFitFlag(iEndFlags, f, 1) && n >= 3 && !taken(2) &&
                              (!KORFFitFlag(iEndFlags, f, 3) || KORFFitWithinBounds(iEndData, form, 1, 3, 7));
    if (startTangent)
      bits |= KORFFitFixedStartTangent;
    const bool endTangent = KORFFitFlag(iEndFlags, f, 5) && n >= 3 && !taken(n - 1) &&
                            (!KORFFitFlag(iEndFlags, f, 7) || KORFFitWithinBounds(iEndData, form, 5, 3, 7));
    if (endTangent)
      bits |= KORFFitFixedEndTangent;
    for (int c = 0; c < form.nbCoordinates; ++c)
    {
      const long column = form.columnOffset + c + 1;
      const double* values = iPoints.Column(column);
      double* controls = iData.controls + (column - 1) * n;
      const double* data = iEndData + 8 * (column - 1);
      if (bits & KORFFitFixedStart)
        controls[0] = values[0];
      if (bits & KORFFitFixedEnd)
        controls[n - 1] = values[count - 1];
      if (startTangent)
        controls[1] = values[0] + firstLength / static_cast<double>(d) * iEndFactors[f] * data[1];
      if (endTangent)
        controls[n - 2] = values[count - 1] - lastLength / static_cast<double>(d) * iEndFactors[iPoints.forms + f] * data[5];
    }
    oFormFixed[f] = bits;
  }
  return 0;
}

int FRFWLRSLI(const KORFFitKnotData& iData, const KORFFitPointSet& iPoints, const unsigned char* iFormFixed,
              int& oError)
{
  oError = 0;
  const long n = iData.poles;
  const long width = iData.degree + 1;
  KORFFitBuffer<double> band;
  KORFFitBuffer<unsigned char> fixed;
  if (!band.Reserve(n * width) || !fixed.Reserve(n))
    return KORFFitFail(oError, KORFFitPoolExhausted, 1, "FRFWLRSLI ;");
  bool done[16] = {};
  for (long f = 0; f < iPoints.forms; ++f)
  {
    const unsigned char bits = iFormFixed[f] & 15U;
    if (done[bits])
      continue;
    done[bits] = true;
    std::memcpy(fixed.Data(), iData.fixed, static_cast<std::size_t>(n));
    const long poles[4] = {1, 2, n - 1, n};
    const unsigned char masks[4] = {KORFFitFixedStart, KORFFitFixedStartTangent, KORFFitFixedEndTangent,
                                    KORFFitFixedEnd};
    for (long k = 0; k < 4; ++k)
      if ((bits & masks[k]) && poles[k] >= 1 && poles[k] <= n)
        fixed[poles[k] - 1] = 1;
    std::copy(iData.normal, iData.normal + n * width, band.Data());
    // Every coordinate column of every form with these end conditions.
    for (long g = 0; g < iPoints.forms; ++g)
    {
      if ((iFormFixed[g] & 15U) != bits)
        continue;
      const KORFFitFormRecord& form = iPoints.records[g];
      for (int c = 0; c < form.nbCoordinates; ++c)
      {
        const long column = form.columnOffset + c;
        double* x = iData.controls + column * n;
        const double* r = iData.rhs + column * n;
        for (long a = 0; a < n; ++a)
          if (!(fixed[a] & 1U))
            x[a] = r[a];
        FRFWLBMOV(iData.normal, n, width, fixed.Data(), 0, 1, n, x);
      }
    }
    FRFWLBFAC(band.Data(), n, width, fixed.Data(), 0, KORFFitBandPivot);
    for (long g = 0; g < iPoints.forms; ++g)
    {
      if ((iFormFixed[g] & 15U) != bits)
        continue;
      const KORFFitFormRecord& form = iPoints.records[g];
      for (int c = 0; c < form.nbCoordinates; ++c)
        FRFWLBSUB(band.Data(), n, width, fixed.Data(), 0, 1, n, iData.controls + (form.columnOffset + c) * n);
    }
  }
  return 0;
}
