#include "KORFilletTrackMarching.h"

#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrRepartition.h"
#include "KORMathAttrString.h"
#include "KORMathImplicitSystem.h"
#include "KORMathIntervalND.h"

std::vector<std::unique_ptr<KORMathSetOfPointsNDWithVectors>>
KORMarchFilletTracks(KORMathImplicitSystem& ioSystem, const KORMathIntervalND& iBox, const KORMathSetOfPointsND& iStarts,
                     double iResolution)
{
  std::vector<std::unique_ptr<KORMathSetOfPointsNDWithVectors>> tracks;
  const long count = iStarts.GetNumberOfPoints();
  if (count == 0)
    return tracks;
  const KORMathAttrString singularity(AttrSingularity, 1);
  const KORMathAttrString withVectors(AttrWithVectors, 1);
  const KORMathAttrRepartition repartition(30.0 * iResolution, 0.1 * iResolution, 0.1 * (iBox.Width() + 1.0));
  KORMathAttrList options;
  options.AddAttribute(singularity);
  options.AddAttribute(withVectors);
  options.AddAttribute(repartition);
  std::vector<KORMathSetOfPointsNDWithVectors*> marched(static_cast<std::size_t>(count), nullptr);
  long found = 0;
  ioSystem.SolveMultipleSolutions(iBox, found, count, iStarts, marched.data(), &options);
  for (long i = 0; i < count; ++i)
  {
    std::unique_ptr<KORMathSetOfPointsNDWithVectors> track(marched[static_cast<std::size_t>(i)]);
    if (i < found && track)
      tracks.push_back(std::move(track));
  }
  return tracks;
}
