#include "Support/KORTOVTestObjects.h"

#include "KORGeometricObjectsInternalError.h"
#include "KORRaisedId.h"
#include "KORRootSharedDataTOV.h"
#include "KORTOVStream.h"
#include "Support/KORTOVStreamImages.h"
#include "Support/KORTOVTestGeometry.h"
#include "KORTime.h"

#include <cstdint>
#include <cstring>
#include <limits>

using KORRootContainerTOVTest = KORTOVFactoryFixture;

namespace
{
void AppendU32(std::vector<unsigned char>& ioBytes, uint32_t iValue)
{
  for (int i = 0; i < 4; ++i)
    ioBytes.push_back(static_cast<unsigned char>(iValue >> (8 * i)));
}

void AppendU64(std::vector<unsigned char>& ioBytes, uint64_t iBits)
{
  for (int i = 0; i < 8; ++i)
    ioBytes.push_back(static_cast<unsigned char>(iBits >> (8 * i)));
}

uint64_t BitsOf(double iValue)
{
  uint64_t bits = 0;
  std::memcpy(&bits, &iValue, sizeof(bits));
  return bits;
}

// Reads a root record of these bytes into a fresh root and returns it.
KORRootContainerTOV* ReadRecord(const std::vector<unsigned char>& iBytes)
{
  auto* root = new KORRootContainerTOV(KORTOVImplicit);
  KORTOVStream stream(iBytes.data(), static_cast<unsigned long>(iBytes.size()), 0);
  stream.PrepareToObjectUnstreaming();
  stream.PrepareToProcessAnObject(static_cast<unsigned long>(iBytes.size()));
  try
  {
    root->UnStream(stream);
  }
  catch (...)
  {
    KORTOVFactoryFixture::CloseRoot(root);
    throw;
  }
  return root;
}

// Links 0, tag counter 12, modification time 1000.
std::vector<unsigned char> RecordHead()
{
  std::vector<unsigned char> bytes;
  AppendU32(bytes, 0);
  AppendU32(bytes, 12);
  AppendU32(bytes, 1000);
  return bytes;
}
} // namespace

TEST_F(KORRootContainerTOVTest, ExplicitRootSharesItsImplicitRootsDataAndDefaults)
{
  KORRootContainerTOV* implicit = _root->GetImplicitContainer();
  ASSERT_NE(implicit, _root);
  EXPECT_EQ(implicit->GetExplicitContainer(), _root);
  EXPECT_EQ(implicit->GetImplicitContainer(), implicit);
  EXPECT_EQ(implicit->GetSharedData(), _root->GetSharedData());
  EXPECT_EQ(implicit->GetSharedData()->GetOwner(), implicit);
  EXPECT_TRUE(_root->IsExplicit());
  EXPECT_FALSE(implicit->IsExplicit());
  EXPECT_EQ(_root->GetType(), 1);
  EXPECT_EQ(_root->IsATypeOf(0xFF000002u), 1);
  EXPECT_EQ(_root->IsATypeOf(0x00000001u), 0);
  EXPECT_EQ(_root->GetSessionIdNumber(), implicit->GetSessionIdNumber());

  const double expected = KORRootSharedDataTOV::KORTOVLargeModelSize ? 100000.0 : 10000.0;
  EXPECT_DOUBLE_EQ(_root->GetModelSize(), expected);
  EXPECT_DOUBLE_EQ(_root->GetUnit(), 1.0);
  EXPECT_DOUBLE_EQ(_root->GetResolution(KORResolutionC1), 0.0087266463);
  EXPECT_DOUBLE_EQ(_root->GetResolution(KORResolutionC2), 0.0001);
  EXPECT_EQ(_root->GetResolution(static_cast<KORResolutionType>(3)), 0.0);
  EXPECT_EQ(_root->GetSharedData()->GetOldestData(), 3u);
  EXPECT_EQ(_root->GetSharedData()->GetLastStream(), 3u);

  KORRootContainerTOV* second = NewRoot();
  EXPECT_EQ(second->GetSessionIdNumber(), _root->GetSessionIdNumber() + 1);
  // Newest first, roots without an implicit container only.
  EXPECT_EQ(KORRootContainerTOV::ScanDoc(nullptr), second->GetImplicitContainer());
  EXPECT_EQ(KORRootContainerTOV::ScanDoc(second->GetImplicitContainer()), _root->GetImplicitContainer());
  CloseRoot(second);
}

TEST_F(KORRootContainerTOVTest, ModelSizeSetsTolerancesByTheLargeModelFlag)
{
  const struct
  {
    int flag;
    double resolution;
    double infinite;
  } cases[] = {{1, 0.0005, 500000.0}, {0, 0.005, 5000000.0}};
  for (const auto& c : cases)
  {
    KORTOVLargeModelFlag flag(c.flag);
    _root->SetModelSize(50000.0);
    EXPECT_DOUBLE_EQ(_root->GetResolution(KORResolutionC0), c.resolution) << c.flag;
    EXPECT_DOUBLE_EQ(_root->GetInfinite(), c.infinite) << c.flag;
    EXPECT_DOUBLE_EQ(_root->GetModelSize(), 50000.0);
    EXPECT_DOUBLE_EQ(KORRootSharedDataTOV::DefaultModelSize(), c.flag ? 100000.0 : 10000.0);
  }
  KORTOVLargeModelFlag flag(1);
  _root->SetModelSize(100000.0);
  EXPECT_DOUBLE_EQ(_root->GetResolution(KORResolutionC0), 0.001);
  EXPECT_DOUBLE_EQ(_root->GetInfinite(), 1000000.0);
}

TEST_F(KORRootContainerTOVTest, KernelAttributeKeys)
{
  _root->AddKernelAttributeKey(5, 50);
  _root->AddKernelAttributeKey(6, 60);
  _root->AddKernelAttributeKey(5, 99);
  EXPECT_EQ(_root->GetNbKernelAttributeKeys(), 2);
  int value = 0;
  EXPECT_EQ(_root->GetKernelAttributeKey(0, value), 5);
  EXPECT_EQ(value, 50) << "a present key keeps its first value";
  _root->RemoveKernelAttributeKey(5);
  EXPECT_EQ(_root->GetKernelAttributeKey(0, value), 6);
  EXPECT_EQ(value, 60);

  const struct
  {
    std::function<void()> call;
    unsigned int id;
  } failures[] = {{[&] { _root->RemoveKernelAttributeKey(5); }, 66668u},
                  {[&] { _root->GetKernelAttributeKey(1, value); }, 66669u},
                  {[&] { _root->GetKernelAttributeKey(-1, value); }, 66669u}};
  for (const auto& failure : failures)
  {
    KORTOVCapturedOutput quiet;
    try
    {
      failure.call();
      ADD_FAILURE() << failure.id;
    }
    catch (const KORGeometricObjectsInternalError& error)
    {
      EXPECT_EQ(error.GetId(), failure.id);
    }
  }
}

TEST_F(KORRootContainerTOVTest, DataRecordBytes)
{
  KORTOVLargeModelFlag flag(1);
  KORRootSharedDataTOV* shared = _root->GetSharedData();
  NewObject();
  NewObject();
  shared->SetOldestData(5);
  const KORTime time(static_cast<time_t>(0x01020304));
  _working->SetLastModificationTime(&time);
  _working->SetCopyNeeded(0);
  _root->SetUnit(0.001);

  KORTOVStream stream;
  _working->Stream(stream);

  std::vector<unsigned char> expected = {0, 0, 0, 0,              // no datum links
                                         2, 0, 0, 0,              // tag counter
                                         0x04, 0x03, 0x02, 0x01}; // modification time
  AppendU64(expected, 0x3F50624DD2F1A9FCull); // unit 0.001
  AppendU64(expected, 0x40F86A0000000000ull); // model size 100000
  AppendU64(expected, 0x3F50624DD2F1A9FCull); // resolution C0 0.001
  AppendU64(expected, 0x412E848000000000ull); // infinite 1e6
  AppendU64(expected, BitsOf(0.0087266463));  // resolution C1
  AppendU64(expected, 0x3F1A36E2EB1C432Dull); // resolution C2 0.0001
  AppendU32(expected, 3);                     // oldest data 5, lowered to the current build
  AppendU32(expected, 3);                     // last stream
  ASSERT_EQ(stream.GetLength(), expected.size());
  const auto* written = static_cast<const unsigned char*>(stream.GetBuffer());
  EXPECT_EQ(std::vector<unsigned char>(written, written + expected.size()), expected);

  KORRootContainerTOV* copy = ReadRecord(expected);
  EXPECT_EQ(copy->GetObjectNumber(), 2u);
  EXPECT_DOUBLE_EQ(copy->GetUnit(), 0.001);
  EXPECT_DOUBLE_EQ(copy->GetModelSize(), 100000.0);
  EXPECT_DOUBLE_EQ(copy->GetResolution(KORResolutionC1), 0.0087266463);
  EXPECT_EQ(copy->GetSharedData()->GetOldestData(), 3u);
  EXPECT_EQ(copy->GetLastModificationTime().Gettime_t(), static_cast<time_t>(0x01020304));
  CloseRoot(copy);
}

TEST(KORRootSharedDataTOV, ShorterRecordsReadWithDefaults)
{
  KORTOVLargeModelFlag flag(1);
  std::vector<unsigned char> head = RecordHead();
  KORRootContainerTOV* root = ReadRecord(head);
  EXPECT_EQ(root->GetObjectNumber(), 12u);
  EXPECT_DOUBLE_EQ(root->GetModelSize(), 100000.0);
  EXPECT_EQ(root->GetSharedData()->GetOldestData(), 0u) << "not in the record";
  KORTOVFactoryFixture::CloseRoot(root);

  std::vector<unsigned char> withSize = RecordHead();
  AppendU64(withSize, BitsOf(2.0));
  AppendU64(withSize, BitsOf(3000.0));
  root = ReadRecord(withSize);
  EXPECT_DOUBLE_EQ(root->GetUnit(), 2.0);
  EXPECT_DOUBLE_EQ(root->GetModelSize(), 30000.0) << "ten times the size read, with the large-model flag";
  EXPECT_DOUBLE_EQ(root->GetResolution(KORResolutionC0), 30000.0 * 1e-8);
  KORTOVFactoryFixture::CloseRoot(root);

  std::vector<unsigned char> withTolerances = withSize;
  AppendU64(withTolerances, BitsOf(0.01));
  AppendU64(withTolerances, BitsOf(7.0));
  root = ReadRecord(withTolerances);
  EXPECT_DOUBLE_EQ(root->GetModelSize(), 1000000.0) << "at least C0 x 1e8";
  EXPECT_DOUBLE_EQ(root->GetInfinite(), 7.0);
  KORTOVFactoryFixture::CloseRoot(root);
}

// A model size or unit that the container's record could not carry back is refused before any change;
// a model size of 0 (no resolution at all) is kept.
TEST_F(KORRootContainerTOVTest, ModelSizesAndUnitsTheRecordCannotCarryAreRefused)
{
  _root->SetModelSize(50000.0);
  _root->SetUnit(0.001);
  const double infinite = _root->GetInfinite();
  for (double size : {std::numeric_limits<double>::quiet_NaN(), -1.0, std::numeric_limits<double>::infinity(), 1e300})
    EXPECT_EQ(KORRaisedId([&] { _root->SetModelSize(size); }), 0x20009u) << size;
  for (double unit : {std::numeric_limits<double>::quiet_NaN(), 0.0, -2.0, std::numeric_limits<double>::infinity()})
    EXPECT_EQ(KORRaisedId([&] { _root->SetUnit(unit); }), 0x20009u) << unit;
  EXPECT_DOUBLE_EQ(_root->GetModelSize(), 50000.0);
  EXPECT_DOUBLE_EQ(_root->GetInfinite(), infinite);
  EXPECT_DOUBLE_EQ(_root->GetUnit(), 0.001);
  _root->SetModelSize(0.0);
  EXPECT_EQ(_root->GetResolution(KORResolutionC0), 0.0);
}

TEST(KORRootSharedDataTOV, RefusedModificationTimeFails)
{
  std::vector<unsigned char> bytes;
  AppendU32(bytes, 0);
  AppendU32(bytes, 1);
  AppendU32(bytes, 0xFFFFFFFFu);
  KORTOVCapturedOutput quiet;
  try
  {
    KORRootContainerTOV* root = ReadRecord(bytes);
    KORTOVFactoryFixture::CloseRoot(root);
    ADD_FAILURE() << "negative time accepted";
  }
  catch (const KORGeometricObjectsInternalError& error)
  {
    EXPECT_EQ(error.GetId(), 1999u);
  }
}

TEST_F(KORRootContainerTOVTest, DumpOfTheSharedData)
{
  KORTOVLargeModelFlag flag(1);
  _root->SetModelSize(100000.0);
  _root->SetUnit(2.0);
  NewObject();
  KORTOVOutput out;
  out.CollectString();
  _root->Dump(out);
  EXPECT_EQ(out.GetString(), " ObjectCount = 1\n"
                             " Unit       = 2 meters\n"
                             " ModelSize  = 100000 unit.\n"
                             " Infinite   = 1e+06 unit.\n"
                             " ResolutionC0 = 0.001 unit.\n"
                             " ResolutionC1 = 0.00872665 radians\n"
                             " ResolutionC2 = 0.0001\n");
}

TEST_F(KORRootContainerTOVTest, DatumObjectsAreUsedOnceByTheFamilyAndGoWithIt)
{
  auto* replaced = new KORTOVTestGeometry("replaced");
  auto* origin = new KORTOVTestGeometry("origin");
  KORTOVAddToContainer(_working, replaced);
  KORTOVAddToContainer(_working, origin);
  _root->SetDatum(KORGeoFactory::KORDatumOrigin, replaced->Interface());
  EXPECT_EQ(replaced->GetUseCount(), 1u);
  EXPECT_TRUE(replaced->IsRemovable());
  EXPECT_FALSE(replaced->IsExplicit());
  EXPECT_EQ(_root->GetDatum(KORGeoFactory::KORDatumOrigin), replaced->Interface());
  EXPECT_EQ(_root->GetDatum(KORGeoFactory::KORDatumXLine), nullptr) << "the table exists: nothing is created";
  EXPECT_EQ(_root->GetDatum(static_cast<KORGeoFactory::KORDatumId>(7)), nullptr);

  // The datum replaced loses its one use and, being removable, goes.
  _root->SetDatum(KORGeoFactory::KORDatumOrigin, origin->Interface());
  EXPECT_FALSE(InRing(_working, replaced));
  EXPECT_EQ(_working->GetObjectsCount(), 1);
  EXPECT_EQ(origin->GetUseCount(), 1u);

  // The record names the seven datum objects by tag, 0 for an empty entry.
  KORTOVStream stream;
  _working->Stream(stream);
  const auto* written = static_cast<const unsigned char*>(stream.GetBuffer());
  std::vector<unsigned char> links;
  AppendU32(links, 7);
  AppendU32(links, static_cast<uint32_t>(origin->GetPersistentTag()));
  links.resize(links.size() + 24, 0);
  ASSERT_GE(stream.GetLength(), links.size());
  EXPECT_EQ(std::vector<unsigned char>(written, written + links.size()), links);

  KORTOVOutput out;
  out.CollectString();
  _root->Dump(out);
  EXPECT_EQ(out.GetString().rfind(" ObjectCount = 1\n O   = KORTOVTestGeometry " +
                                    std::to_string(origin->GetPersistentTag()) + "\n Unit ",
                                  0),
            0u)
    << out.GetString();

  // Closing the factory releases the datum objects, which go with the rest.
  _root->RemoveAll();
  EXPECT_EQ(_working->GetObjectsCount(), 0);
}
