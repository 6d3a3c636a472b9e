#include "KOR3DMarkerGP.h"
#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepMakers.h"
#include "KORExtISavedMesh.h"
#include "KORISavedMesh.h"
#include "KORISurfacicGraphicProperties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
// An interface of an object through the dictionary (null when not served); the caller releases it.
template <class Itf>
Itf* SavedMeshTestQuery(KORBaseUnknown* iObject)
{
  void* answer = nullptr;
  if (!iObject || iObject->QueryInterface(Itf::ClassId(), &answer) != S_OK)
    return nullptr;
  return static_cast<Itf*>(answer);
}

// A marker the test holds one reference on.
KORGraphicPrimitive* SavedMeshTestPrimitive()
{
  const float point[3] = {0.f, 0.f, 0.f};
  return new KOR3DMarkerGP(point, 1, 1);
}

struct SavedMeshTestBox
{
  KORBRepFactory factory;
  KORBRepBody* body = KORBRepMakers::MakeBox(factory, KORMathPoint(1., 2., 3.), 1., 2., 3.);
  ~SavedMeshTestBox()
  {
    if (body)
      body->Release();
  }
};
} // namespace

// Five entries at most, oldest first: a sixth key takes the oldest entry's place (its primitive
// released), a key within 1e-6 on each real replaces its entry, and a side key 0 asks for any side.
TEST(KORExtISavedMeshTest, KeepsFiveEntriesMatchingKeysWithinTolerance)
{
  SavedMeshTestBox box;
  KORISavedMesh* saved = SavedMeshTestQuery<KORISavedMesh>(box.body->GetFaces()[0]);
  ASSERT_NE(saved, nullptr);
  std::vector<KORGraphicPrimitive*> primitives;
  for (int i = 0; i < 6; ++i)
    primitives.push_back(SavedMeshTestPrimitive());
  for (int i = 0; i < 5; ++i)
    saved->SetMesh(primitives[i], 0.1 * (i + 1), 0., 0.5, -1);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(primitives[i]->GetReferenceCount(), 2);

  saved->SetMesh(primitives[5], 0.9, 0., 0.5, 1);
  EXPECT_EQ(primitives[0]->GetReferenceCount(), 1);
  EXPECT_EQ(saved->GetMesh(0.1, 0., 0.5, 0), nullptr);
  EXPECT_EQ(saved->GetMesh(0.9, 0., 0.5, 1), primitives[5]);
  EXPECT_EQ(saved->GetMesh(0.2, 0., 0.5, -1), primitives[1]);

  // Replacing the second entry puts it last: two further keys then evict the third and fourth.
  KORGraphicPrimitive* replacement = SavedMeshTestPrimitive();
  saved->SetMesh(replacement, 0.2 + 5e-7, -5e-7, 0.5 + 9e-7, -1);
  EXPECT_EQ(primitives[1]->GetReferenceCount(), 1);
  EXPECT_EQ(saved->GetMesh(0.2, 0., 0.5, -1), replacement);
  KORGraphicPrimitive* more = SavedMeshTestPrimitive();
  saved->SetMesh(more, 1.1, 0., 0.5, -1);
  saved->SetMesh(more, 1.2, 0., 0.5, -1);
  EXPECT_EQ(primitives[2]->GetReferenceCount(), 1);
  EXPECT_EQ(primitives[3]->GetReferenceCount(), 1);
  EXPECT_EQ(primitives[4]->GetReferenceCount(), 2);
  EXPECT_EQ(replacement->GetReferenceCount(), 2);
  EXPECT_EQ(more->GetReferenceCount(), 3);

  struct Lookup
  {
    double a, b, c;
    int d;
    KORGraphicPrimitive* expected;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Lookup lookups[] = {
    {0.5, 0., 0.5, 0, primitives[4]},        {0.5, 0., 0.5, -1, primitives[4]},
    {0.5, 0., 0.5, 1, nullptr},              {0.5 + 2e-6, 0., 0.5, 0, nullptr},
    {0.5, 1e-6, 0.5 - 1e-6, -1, primitives[4]}, {0.9, 0., 0.5, -1, nullptr},
    {0.9, 0., 0.5, 0, primitives[5]},        {nan, 0., 0.5, 0, nullptr},
  };
  for (const Lookup& lookup : lookups)
    EXPECT_EQ(saved->GetMesh(lookup.a, lookup.b, lookup.c, lookup.d), lookup.expected)
      << lookup.a << " " << lookup.b << " " << lookup.c << " " << lookup.d;

  // A null primitive changes nothing.
  saved->SetMesh(nullptr, 0.5, 0., 0.5, -1);
  EXPECT_EQ(saved->GetMesh(0.5, 0., 0.5, -1), primitives[4]);

  saved->Release();
  box.body->Release();
  box.body = nullptr;
  // The body's end gives back every reference its cells' caches held.
  for (KORGraphicPrimitive* primitive : primitives)
    EXPECT_EQ(primitive->GetReferenceCount(), 1);
  EXPECT_EQ(replacement->GetReferenceCount(), 1);
  EXPECT_EQ(more->GetReferenceCount(), 1);
  for (KORGraphicPrimitive* primitive : primitives)
    KORGraphicPrimitive::Destroy(primitive);
  KORGraphicPrimitive::Destroy(replacement);
  KORGraphicPrimitive::Destroy(more);
}

// Arrays are kept beside primitives with one reference per element; a body keeps nothing itself and
// its CleanMeshes empties the caches of its edges and faces.
TEST(KORExtISavedMeshTest, ArraysAndTheBodysCleaning)
{
  SavedMeshTestBox box;
  KORBRepEdge* edge = box.body->GetEdges()[3];
  KORBRepFace* face = box.body->GetFaces()[2];
  KORISavedMesh* onEdge = SavedMeshTestQuery<KORISavedMesh>(edge);
  KORISavedMesh* onFace = SavedMeshTestQuery<KORISavedMesh>(face);
  KORISavedMesh* onBody = SavedMeshTestQuery<KORISavedMesh>(box.body);
  ASSERT_TRUE(onEdge && onFace && onBody);

  KORGraphicPrimitive* line = SavedMeshTestPrimitive();
  KORGraphicPrimitive* lines[2] = {SavedMeshTestPrimitive(), SavedMeshTestPrimitive()};
  onEdge->SetMesh(line, 0.01, 0., 0.7, 0);
  onFace->SetMeshArray(lines, 2, 0.01, 0., 0.7, 1);
  onFace->SetMeshArray(nullptr, 2, 0.02, 0., 0.7, 1);
  EXPECT_EQ(lines[0]->GetReferenceCount(), 2);
  int count = 0;
  EXPECT_EQ(onFace->GetMeshArray(count, 0.01, 0., 0.7, 0)[1], lines[1]);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(onFace->GetMeshArray(count, 0.02, 0., 0.7, 0), nullptr);
  EXPECT_EQ(count, 0);
  // The entry holds an array, no primitive.
  EXPECT_EQ(onFace->GetMesh(0.01, 0., 0.7, 0), nullptr);

  // Another query reaches the same cache.
  KORISavedMesh* again = SavedMeshTestQuery<KORISavedMesh>(edge);
  EXPECT_EQ(again->GetMesh(0.01, 0., 0.7, 0), line);
  again->Release();

  // The body keeps nothing itself.
  onBody->SetMesh(line, 0.01, 0., 0.7, 0);
  EXPECT_EQ(onBody->GetMesh(0.01, 0., 0.7, 0), nullptr);
  EXPECT_EQ(line->GetReferenceCount(), 2);

  onBody->CleanMeshes();
  EXPECT_EQ(onEdge->GetMesh(0.01, 0., 0.7, 0), nullptr);
  EXPECT_EQ(onFace->GetMeshArray(count, 0.01, 0., 0.7, 0), nullptr);
  EXPECT_EQ(line->GetReferenceCount(), 1);
  EXPECT_EQ(lines[0]->GetReferenceCount(), 1);
  EXPECT_EQ(lines[1]->GetReferenceCount(), 1);

  onEdge->Release();
  onFace->Release();
  onBody->Release();
  KORGraphicPrimitive::Destroy(line);
  KORGraphicPrimitive::Destroy(lines[0]);
  KORGraphicPrimitive::Destroy(lines[1]);
}

// The body's surfacic properties start at the attribute's defaults and last as long as the body.
TEST(KORExtISavedMeshTest, SurfacicPropertiesOfABody)
{
  SavedMeshTestBox box;
  SavedMeshTestBox other;
  auto* properties = SavedMeshTestQuery<KORISurfacicGraphicProperties>(box.body);
  ASSERT_NE(properties, nullptr);
  EXPECT_EQ(properties->GetVisualizationMode(), 1);
  EXPECT_EQ(properties->GetIsoparsNumberInU(), 2);
  EXPECT_EQ(properties->GetIsoparsNumberInV(), 2);
  properties->SetVisualizationMode(3);
  properties->SetIsoparsNumberInU(5);
  properties->SetIsoparsNumberInV(7);
  properties->Release();

  auto* again = SavedMeshTestQuery<KORISurfacicGraphicProperties>(box.body);
  auto* copy = SavedMeshTestQuery<KORISurfacicGraphicProperties>(other.body);
  ASSERT_TRUE(again && copy);
  EXPECT_EQ(again->GetVisualizationMode(), 3);
  EXPECT_EQ(copy->GetVisualizationMode(), 1);
  copy->SetValue(again);
  copy->SetValue(nullptr);
  EXPECT_EQ(copy->GetVisualizationMode(), 3);
  EXPECT_EQ(copy->GetIsoparsNumberInU(), 5);
  EXPECT_EQ(copy->GetIsoparsNumberInV(), 7);
  again->Release();
  copy->Release();
  // Cells do not serve the body's properties.
  EXPECT_EQ(SavedMeshTestQuery<KORISurfacicGraphicProperties>(box.body->GetFaces()[0]), nullptr);
}
