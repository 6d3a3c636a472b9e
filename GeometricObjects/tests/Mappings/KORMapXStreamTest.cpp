#include "MapXTestCurves.h"

#include "KORAdjustedMapX.h"
#include "KORIdentityMapX.h"
#include "KORLinearMapX.h"
#include "KORMathFunctionMapX.h"
#include "KORMathLinearX.h"
#include "KORMathPolynomX.h"
#include "KORMathPolynomXY.h"
#include "KORRaisedId.h"
#include "KORSetOfPointsMapX.h"
#include "KORTOVStream.h"
#include "KORTrivialMapX.h"

#include <functional>
#include <memory>
#include <vector>

namespace
{
using Bytes = std::vector<unsigned char>;

Bytes Written(const std::function<void(KORTOVStream&)>& iWrite)
{
  KORTOVStream stream;
  iWrite(stream);
  const auto* begin = static_cast<const unsigned char*>(stream.GetBuffer());
  return Bytes(begin, begin + stream.GetLength());
}

Bytes Record(const KORMapX& iMap)
{
  return Written([&](KORTOVStream& ioStream) { iMap.Stream(ioStream); });
}

// The mapping that the owner of a record builds on the record's curves before reading its data.
std::unique_ptr<KORMapX> Placeholder(KORMapX::Type iType, const KORCurve* iRef, const KORCurve* iCurve)
{
  switch (iType)
  {
  case KORMapX::KORMapXTrivial:
    return std::make_unique<KORTrivialMapX>(iRef, 0.0, 1.0, iCurve, 0.0);
  case KORMapX::KORMapXIdentity:
    return std::make_unique<KORIdentityMapX>(iRef, 0.0, 1.0, iCurve, 0.0, 1.0, 0.0);
  case KORMapX::KORMapXLinear:
    return std::make_unique<KORLinearMapX>(iRef, 0.0, 1.0, iCurve, 0.0, 1.0, 0.0, 1.0, 0.0);
  case KORMapX::KORMapXMathFunction:
    return std::make_unique<KORMathFunctionMapX>(iRef, 0.0, 1.0, iCurve, 0.0, 1.0, 0.0, nullptr, 0.0, 0.0, nullptr,
                                                 0.0, 0.0, 0);
  case KORMapX::KORMapXSetOfPoints:
    return std::make_unique<KORSetOfPointsMapX>(iRef, 0.0, 1.0, iCurve, 0.0, 1.0, 0.0, 0, nullptr, nullptr, 1);
  default:
    return std::make_unique<KORMapX>(iRef);
  }
}

// Reads the bytes into the mapping; the id of the internal error raised, 0 when none is, and the
// bytes left unread through oLeft.
unsigned int ReadInto(KORMapX& ioMap, const Bytes& iBytes, unsigned long* oLeft = nullptr)
{
  KORTOVStream stream(iBytes.data(), static_cast<unsigned long>(iBytes.size()), 0);
  const unsigned int id = KORRaisedId<KORGeometricObjectsInternalError>([&] { ioMap.UnStream(stream); });
  if (oLeft)
    *oLeft = stream.GetRemainingLength();
  return id;
}

void WriteIdentityRecord(KORTOVStream& ioStream)
{
  for (const double value : {0.0, 1.0, 0.0, 0.0, 1.0})
    ioStream.WriteDouble(value);
}
} // namespace

// Every kind written and read back into the owner's placeholder gives the same equivalents, limits and
// max gap; the record's length is the kind's.
TEST_F(MapXTest, MappingRecordsReadBackToTheSameMapping)
{
  KORCurve* r = Segment(MapXOrigin, MapXUnitX, 0.0, 1.0);
  KORCurve* c = Segment(MapXOrigin, MapXUnitX, 1.0, 6.0);
  const double refs[] = {0.0, 0.5, 1.0};
  const double curves[] = {2.0, 3.0, 6.0};
  // f2 nests records: a composition (11) of a polynomial (1) and a linear function (12).
  const KORMathFunctionX* f2 =
    KORMathFunctionX::CreateCompositionXDel(MapXAffine(-0.5, 0.5), new KORMathLinearX(0.0, 1.0));
  // f1 = u + v along u = t, v = t + 1: a composition with a function of two variables (9).
  const double sum[] = {0.0, 1.0, 1.0, 0.0};
  const KORMathPolynomXY uPlusV(1, 1, sum);
  const KORMathLinearX x(0.0, 1.0);
  const KORMathLinearX y(1.0, 1.0);
  const std::unique_ptr<KORMathFunctionX> alongXY(uPlusV.CreateCompositionX(&x, &y));

  struct Case
  {
    const char* name;
    std::unique_ptr<KORMapX> map;
    std::size_t length;
  };
  Case cases[] = {
    {"base", std::make_unique<KORMapX>(r), 0},
    {"trivial", std::make_unique<KORTrivialMapX>(r, 0.2, 0.8, c, 0.05), 24},
    {"identity", std::make_unique<KORIdentityMapX>(r, 0.1, 0.9, c, 1.5, 3.5, 0.05), 40},
    {"linear", std::make_unique<KORLinearMapX>(r, 0.0, 1.0, c, 2.0, 6.0, 0.05, 0.25, -0.5), 56},
    {"math function",
     std::make_unique<KORMathFunctionMapX>(r, 0.0, 1.0, c, 1.0, 3.0, 0.05, MapXAffine(1.0, 2.0), 0.0, 1.0, f2, 1.0, 3.0,
                                           0),
     40 + 22 + 16 + 42 + 16},
    {"math function of two variables",
     std::make_unique<KORMathFunctionMapX>(r, 0.0, 1.0, c, 1.0, 3.0, 0.05, alongXY.get(), 0.0, 1.0, f2, 1.0, 3.0, 1),
     40 + (2 + (2 + 8 + 32) + 18 + 18) + 16 + 42 + 16},
    {"set of points", std::make_unique<KORSetOfPointsMapX>(r, 0.0, 1.0, c, 2.0, 6.0, 0.05, 3, refs, curves, 1),
     40 + 4 + 3 * 16},
  };
  for (const Case& k : cases)
  {
    const Bytes bytes = Record(*k.map);
    EXPECT_EQ(bytes.size(), k.length) << k.name;
    const std::unique_ptr<KORMapX> read = Placeholder(k.map->GetType(), r, k.map->GetCurve());
    unsigned long left = 1;
    ASSERT_EQ(ReadInto(*read, bytes, &left), 0u) << k.name;
    EXPECT_EQ(left, 0u) << k.name;
    EXPECT_EQ(read->GetType(), k.map->GetType()) << k.name;
    EXPECT_EQ(read->GetMaxGap(), k.map->GetMaxGap()) << k.name;
    EXPECT_EQ(read->GetOrientation(), k.map->GetOrientation()) << k.name;
    for (const KORCurve* from : {static_cast<const KORCurve*>(r), static_cast<const KORCurve*>(c)})
    {
      if (!read->IsContaining(from))
        continue;
      for (double ratio = -0.25; ratio <= 1.25; ratio += 0.125)
      {
        const double value = from == r ? ratio : 1.0 + 5.0 * ratio;
        EXPECT_EQ(Equivalent(*read, from, value), Equivalent(*k.map, from, value)) << k.name << " at " << value;
      }
    }
  }

  // Hand-computed bytes: the count of couples (Long 3) after the identity record, then the first
  // reference value 0.0 and curve value 2.0 as little-endian Doubles.
  const Bytes couples = Record(*cases[6].map);
  EXPECT_EQ(Bytes(couples.begin() + 40, couples.begin() + 60),
            (Bytes{3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40}));

  const KORAdjustedMapX adjusted(new KORLinearMapX(r, 0.0, 1.0, c, 2.0, 6.0, 0.0, 0.25, -0.5),
                                 KORCrvParam(0.0, r->GetParamReference()), KORCrvParam(1.0, r->GetParamReference()),
                                 KORCrvParam(0.0, c->GetParamReference()), KORCrvParam(1.0, c->GetParamReference()));
  EXPECT_TRUE(Record(adjusted).empty());
}

// Damaged function records raise the corrupted-container error and leave the mapping as it was.
TEST_F(MapXTest, DamagedFunctionRecordsRaiseTheReadError)
{
  KORCurve* r = Segment(MapXOrigin, MapXUnitX, 0.0, 1.0);
  KORCurve* c = Segment(MapXOrigin, MapXUnitX, 1.0, 3.0);
  const std::unique_ptr<KORMathFunctionX> second(MapXAffine(0.0, 1.0));
  const auto withFunction = [&second](const std::function<void(KORTOVStream&)>& iFunction) {
    return Written([&](KORTOVStream& ioStream) {
      WriteIdentityRecord(ioStream);
      iFunction(ioStream);
      ioStream.WriteDouble(0.0);
      ioStream.WriteDouble(1.0);
      KORMathFunctionX::StreamFunction(ioStream, second.get());
      ioStream.WriteDouble(0.0);
      ioStream.WriteDouble(1.0);
    });
  };
  struct Case
  {
    const char* name;
    Bytes bytes;
  };
  const std::vector<Case> cases = {
    {"unknown code", withFunction([](KORTOVStream& s) { s.WriteShort(42); })},
    {"code without a record form", withFunction([](KORTOVStream& s) { s.WriteShort(6); })},
    {"unknown code of two variables", withFunction([](KORTOVStream& s) {
       s.WriteShort(9);
       s.WriteShort(150);
     })},
    {"no function", withFunction([](KORTOVStream& s) { s.WriteShort(-1); })},
    {"no numerator", withFunction([](KORTOVStream& s) {
       s.WriteShort(3);
       s.WriteShort(-1);
       KORMathFunctionX::StreamFunction(s, nullptr);
     })},
    {"degree beyond the record", withFunction([](KORTOVStream& s) {
       s.WriteShort(1);
       s.WriteLong(1000000);
       s.WriteDouble(1.0);
     })},
    {"negative degree", withFunction([](KORTOVStream& s) {
       s.WriteShort(1);
       s.WriteLong(-2);
     })},
    {"combination count beyond the record", withFunction([](KORTOVStream& s) {
       s.WriteShort(4);
       s.WriteLong(0x7fffffff);
     })},
    {"nesting too deep", withFunction([](KORTOVStream& s) {
       for (int i = 0; i < 300; ++i)
         s.WriteShort(8);
       s.WriteShort(12);
       s.WriteDouble(0.0);
       s.WriteDouble(1.0);
     })},
  };

  KORMathFunctionMapX map(r, 0.0, 1.0, c, 1.0, 3.0, 0.0, MapXAffine(1.0, 2.0), 0.0, 1.0, MapXAffine(-0.5, 0.5), 1.0,
                          3.0, 0);
  for (const Case& k : cases)
  {
    EXPECT_EQ(ReadInto(map, k.bytes), 0x20012u) << k.name;
    EXPECT_NEAR(Equivalent(map, r, 0.25), 1.5, 1e-15) << k.name;
    EXPECT_NEAR(Equivalent(map, c, 2.0), 0.5, 1e-15) << k.name;
  }

  // A sound record cut anywhere.
  const Bytes whole = Record(map);
  for (std::size_t length = 0; length < whole.size(); ++length)
    EXPECT_EQ(ReadInto(map, Bytes(whole.begin(), whole.begin() + static_cast<long>(length))), 0x20012u) << length;
  EXPECT_NEAR(Equivalent(map, r, 0.25), 1.5, 1e-15);
  EXPECT_EQ(ReadInto(map, whole), 0u);
}

TEST_F(MapXTest, DamagedCoupleRecordsRaiseTheReadError)
{
  KORCurve* r = Segment(MapXOrigin, MapXUnitX, 0.0, 1.0);
  KORCurve* c = Segment(MapXOrigin, MapXUnitX, 0.0, 10.0);
  const double refs[] = {0.0, 1.0};
  const double curves[] = {0.0, 10.0};
  KORSetOfPointsMapX map(r, 0.0, 1.0, c, 0.0, 10.0, 0.0, 2, refs, curves, 1);

  const auto withCount = [](long iCount) {
    return Written([&](KORTOVStream& ioStream) {
      WriteIdentityRecord(ioStream);
      ioStream.WriteLong(iCount);
      for (int i = 0; i < 3; ++i)
      {
        ioStream.WriteDouble(i);
        ioStream.WriteDouble(i);
      }
    });
  };
  for (const long count : {-1L, 4L, 0x10000000L})
    EXPECT_EQ(ReadInto(map, withCount(count)), 0x20012u) << count;
  const Bytes whole = Record(map);
  for (std::size_t length = 0; length < whole.size(); ++length)
    EXPECT_EQ(ReadInto(map, Bytes(whole.begin(), whole.begin() + static_cast<long>(length))), 0x20012u) << length;
  EXPECT_EQ(map.GetNbPoints(), 2);
  EXPECT_DOUBLE_EQ(Equivalent(map, r, 0.5), 5.0);
}
