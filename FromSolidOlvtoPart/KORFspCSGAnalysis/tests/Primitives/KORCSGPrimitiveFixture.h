#ifndef KORCSGPrimitiveFixture_h
#define KORCSGPrimitiveFixture_h

#include "KORCSGError.h"
#include "KORCSGSolid.h"
#include "KORFeature.h"
#include "KORIPrtContainer.h"
#include "KORImplementationKORVA.h"
#include "KORIPrtFactory.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORISketch.h"
#include "KORISketchFactory.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"
#include "KORMmPartContainer.h"
#include "KORMmSketch.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

// A legacy model for one test, a part container, and the converted solid of a legacy solid over the
// primitives the test adds, with its factories set as the conversion sets them.
struct KORCSGPrimitiveScene
{
  KORCSGPrimitiveScene() = default;
  ~KORCSGPrimitiveScene()
  {
    if (solid)
      solid->Release();
    container->Release();
  }
  KORCSGPrimitiveScene(const KORCSGPrimitiveScene&) = delete;
  KORCSGPrimitiveScene& operator=(const KORCSGPrimitiveScene&) = delete;

  // The solid of the given primitives (its history is not read here).
  KORCSGSolid& Solid(const std::vector<int>& iPrimitives)
  {
    jsol = builder.Solid(iPrimitives, {});
    solid = new KORCSGSolid(KOROlvModel::Instance().GetBoundObject(jsol));
    solid->SetPrtContainer(KORIPrtContainer_var(static_cast<KORBaseUnknown*>(container)));
    solid->SetPrtFactory(KORIPrtFactory_var(static_cast<KORBaseUnknown*>(container)));
    solid->SetSketchFactory(KORISketchFactory_var(static_cast<KORBaseUnknown*>(container)));
    solid->SetGeoFactory(container->GetGeometricContainer());
    return *solid;
  }

  // The types and the bits of every block of every element of the model, to see that nothing changed.
  using Blocks = std::map<int, std::vector<uint64_t>>;
  std::map<int, std::pair<std::pair<int, int>, Blocks>> Snapshot() const
  {
    std::map<int, std::pair<std::pair<int, int>, Blocks>> elements;
    for (int element : KOROlvModel::Instance().GetElements(builder.Model()))
    {
      const KOROlvElement* found = KOROlvModel::Instance().FindElement(element);
      Blocks blocks;
      for (const auto& [kind, values] : found->blocks)
      {
        std::vector<uint64_t>& bits = blocks[kind];
        bits.resize(values.size());
        if (!values.empty())
          std::memcpy(bits.data(), values.data(), values.size() * sizeof(double));
      }
      elements[element] = {{found->type, found->subtype}, blocks};
    }
    return elements;
  }

  KOROlvModelBuilder builder;
  KORMmPartContainer* container = new KORMmPartContainer;
  KORCSGSolid* solid = nullptr;
  int jsol = 0;
};

// The sketch behind a handle, as the part container keeps it.
inline const KORMmSketch& KORCSGSketchOf(const KORISketch_var& iSketch)
{
  return *static_cast<const KORMmSketch*>(iSketch->GetImpl());
}

// The sketch coordinates of a point of space.
inline void KORCSGSketchCoordinates(const KORMmSketch& iSketch, const KORMathPoint& iPoint, double oUV[2])
{
  const KORMathVector offset = iPoint - KORMathPoint(iSketch.GetOrigin());
  oUV[0] = offset * KORMathVector(iSketch.GetFirstDirection());
  oUV[1] = offset * KORMathVector(iSketch.GetSecondDirection());
}

// The features of a type that a part container holds, in its order.
inline std::vector<KORISpecObject*> KORCSGFeaturesOfType(KORMmPartContainer& iPart, const char* iType)
{
  KORListValKORBaseUnknown_var members;
  iPart.ListMembersHere(nullptr, members);
  std::vector<KORISpecObject*> found;
  for (int i = 1; i <= members.Size(); ++i)
  {
    auto* feature = dynamic_cast<KORFeature*>(members[i].GetPointer());
    if (feature && feature->GetType() == KORUnicodeString(iType))
      found.push_back(feature);
  }
  return found;
}

// Expects a call to raise the conversion's error.
inline void KORCSGExpectImpossible(const std::function<void()>& iCall)
{
  EXPECT_THROW(iCall(), KORCSGError);
}

#endif
