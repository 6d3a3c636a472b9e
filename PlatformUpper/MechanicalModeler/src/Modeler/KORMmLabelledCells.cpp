#include "Modeler/KORMmLabelledCells.h"

#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORMfLabelBuilders.h"
#include "KORMmPartContainer.h"
#include "KORMmSketch.h"
#include "Modeler/KORMmPrism.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{
constexpr double KORMmCellTolerance = 1e-9;

// "<kind>(<a>;<b>;...)" split at its own semicolons; false for another kind or an unbalanced text.
bool KORMmSplitLabel(const std::string& iLabel, const char* iKind, std::vector<std::string>& oParts)
{
  const std::string head = std::string(iKind) + "(";
  if (iLabel.compare(0, head.size(), head) != 0 || iLabel.back() != ')')
    return false;
  oParts.clear();
  int depth = 0;
  std::string part;
  for (size_t i = head.size(); i + 1 < iLabel.size(); ++i)
  {
    const char c = iLabel[i];
    depth += (c == '(' || c == '{') - (c == ')' || c == '}');
    if (depth < 0)
      return false;
    if (c == ';' && depth == 0)
    {
      oParts.push_back(part);
      part.clear();
    }
    else
      part += c;
  }
  oParts.push_back(part);
  return depth == 0;
}

bool KORMmWholeNumber(const std::string& iText, long& oValue)
{
  if (iText.empty())
    return false;
  char* end = nullptr;
  oValue = std::strtol(iText.c_str(), &end, 10);
  return end && *end == '\0';
}

KORFeature* KORMmFeatureOfLabel(KORMmPartContainer& iContainer, const std::string& iId, const char* iKind)
{
  long id = 0;
  KORFeature* feature = KORMmWholeNumber(iId, id) ? iContainer.FindFeature(id) : nullptr;
  return feature && feature->IsAKindOf(iKind) ? feature : nullptr;
}

KORMathVector KORMmVector(const double* iValues) { return KORMathVector(iValues[0], iValues[1], iValues[2]); }

// The face of the box on the plane through iPoint whose normal is along (iAlong) or across iDirection.
KORBRepFace* KORMmFaceThrough(const KORBRepBody& iBody, const KORMathPoint& iPoint, const KORMathVector& iDirection,
                              bool iAlong, double iSize)
{
  for (KORBRepFace* face : iBody.GetFaces())
  {
    const KORBRepSurface& surface = face->GetSurface();
    if (surface.kind != KORBRepSurface::Plane)
      continue;
    const double cosine = std::fabs(surface.direction * iDirection);
    if (std::fabs(cosine - (iAlong ? 1. : 0.)) > KORMmCellTolerance)
      continue;
    if (std::fabs((iPoint - surface.origin) * surface.direction) <= KORMmCellTolerance * iSize)
      return face;
  }
  return nullptr;
}

// The pad whose body was asked last, and that body: a pad makes its body again at each request.
struct KORMmPadBody
{
  KORMmPrism* pad = nullptr;
  KORBaseUnknown_var body;
};

// The face a pad's face label names on the body of ioBody.
KORBRepFace* KORMmLabelledFace(KORMmPartContainer& iContainer, const std::string& iLabel, KORMmPadBody& ioBody)
{
  std::vector<std::string> parts;
  if (KORMmSplitLabel(iLabel, "Rsur", parts))
    return parts.size() == 2 ? KORMmLabelledFace(iContainer, parts[0], ioBody) : nullptr;
  long code = 0;
  if (!KORMmSplitLabel(iLabel, "Prism", parts) || parts.size() != 3 || !KORMmWholeNumber(parts[1], code))
    return nullptr;
  auto* pad = static_cast<KORMmPrism*>(KORMmFeatureOfLabel(iContainer, parts[0], "KORMmPrism"));
  if (!pad || !pad->GetSketch() || !pad->GetLengths())
    return nullptr;
  if (ioBody.pad != pad)
  {
    KORBaseUnknown* output = nullptr;
    pad->GetOutputBody(output);
    ioBody.pad = pad;
    ioBody.body = output;
  }
  const KORBRepBody* body = ioBody.body ? KORBRepBody::From(ioBody.body.GetPointer()) : nullptr;
  if (!body)
    return nullptr;
  const KORMmSketch& sketch = *pad->GetSketch();
  double along[3];
  pad->GetDirection(along);
  KORMathVector direction = KORMmVector(along);
  if (!(direction.Normalize() > 0))
    return nullptr;
  const KORMathPoint origin(sketch.GetOrigin()[0], sketch.GetOrigin()[1], sketch.GetOrigin()[2]);
  const double* lengths = pad->GetLengths();
  const double size = 1. + std::fabs(lengths[0]) + std::fabs(lengths[1]) + (origin - KORMathPoint(0, 0, 0)).Norm();
  if (code == 1 || code == 2)
    return KORMmFaceThrough(*body, origin + (code == 1 ? lengths[0] : -lengths[1]) * direction, direction, true,
                            size);
  std::vector<std::string> sketchParts;
  if (code != 5 || !KORMmSplitLabel(parts[2], "Sketch", sketchParts) || sketchParts.size() != 2)
    return nullptr;
  KORFeature* line = KORMmFeatureOfLabel(iContainer, sketchParts[0], "KORFeature");
  if (!line || !(line->GetType() == KORUnicodeString("Line2D")))
    return nullptr;
  double ends[4];
  for (int i = 0; i < 4; ++i)
    ends[i] = KORMmPartContainer::GetDoubleArgument(line, i + 1);
  const KORMathPoint middle = origin + (0.5 * (ends[0] + ends[2])) * KORMmVector(sketch.GetFirstDirection()) +
                              (0.5 * (ends[1] + ends[3])) * KORMmVector(sketch.GetSecondDirection());
  return KORMmFaceThrough(*body, middle, direction, false, size);
}
} // namespace

KORBaseUnknown* KORMmFindLabelledCell(KORMmPartContainer& iContainer, const std::string& iLabel, bool iEdge,
                                      KORBaseUnknown_var& oBody, KORMmPrism** oPad)
{
  KORMmPadBody body;
  KORBaseUnknown* cell = nullptr;
  std::vector<std::string> parts;
  if (!iEdge)
    cell = KORMmLabelledFace(iContainer, iLabel, body);
  else if (KORMmSplitLabel(iLabel, "REdge", parts) && parts.size() == 4)
  {
    const KORBRepFace* first = KORMmLabelledFace(iContainer, parts[0], body);
    KORMmPrism* pad = body.pad;
    const KORBRepFace* second = KORMmLabelledFace(iContainer, parts[1], body);
    // Both faces on the body of one pad.
    if (first && second && first != second && body.pad == pad)
      cell = KORBRepBody::From(body.body.GetPointer())->FindEdgeBetween(first, second);
  }
  oBody = cell ? body.body : KORBaseUnknown_var();
  if (oPad)
    *oPad = cell ? body.pad : nullptr;
  return cell;
}
