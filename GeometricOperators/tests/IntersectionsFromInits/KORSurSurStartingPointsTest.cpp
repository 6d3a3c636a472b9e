#include "IntersectionsFromInits/KORSurSurStartingPoints.h"

#include "KORUniqueTempFile.h"
#include "Support/KOROperatorErrorCheck.h"
#include "KORChildProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace
{
KORSurSurStartingPoints TwoPointRecord()
{
  KORSurSurStartingPoints record;
  record.tags[0] = 11;
  record.tags[1] = 4000000000ul;
  record.points = {0.1, 1. / 3., -2.5, 1e-17, 7., 8.25, 9., -1e6};
  record.hasSigns = true;
  record.signs = {13, -1};
  record.hasTangents = true;
  record.tangents = {1., 0., 0., 0., 0.6, 0.8, -0.6, -0.8};
  record.flag = ' ';
  record.options.convergeInit = 1;
  return record;
}

std::string Written(const KORSurSurStartingPoints& iRecord)
{
  std::ostringstream stream;
  KORWriteStartingPoints(stream, iRecord);
  KORWriteInitsOptions(stream, iRecord.options);
  return stream.str();
}

KORRaised RaisedReading(const std::string& iText)
{
  std::istringstream stream(iText);
  return KORRaisedBy([&] { KORReadStartingPoints(stream); });
}

const KORRaised badStream{"KORGeoOpeInputError", 0x20003, {"istream", "SetStartingPointsFromStream",
                                                            "KORIntersectionSurSur"}};
} // namespace

TEST(KORSurSurStartingPoints, WhatIsWrittenReadsBackExactlyWithEveryOption)
{
  KORSurSurStartingPoints record = TwoPointRecord();
  record.options.reachBoundary[1] = 1;
  record.options.nonCutting = 1;
  record.options.onlyBetweenInits = 1;
  for (const unsigned char flag : {static_cast<unsigned char>(' '), static_cast<unsigned char>('\n'),
                                   static_cast<unsigned char>(0), static_cast<unsigned char>('7')})
  {
    record.flag = flag;
    std::istringstream stream(Written(record));
    const KORSurSurStartingPoints read = KORReadStartingPoints(stream);
    EXPECT_EQ(read.tags[0], record.tags[0]);
    EXPECT_EQ(read.tags[1], record.tags[1]);
    // 16 significant digits give the doubles back to within one unit of the last place.
    ASSERT_EQ(read.points.size(), record.points.size());
    for (size_t i = 0; i < record.points.size(); ++i)
      EXPECT_NEAR(read.points[i], record.points[i], 1e-15 * (1. + std::abs(record.points[i])));
    EXPECT_EQ(read.signs, record.signs);
    EXPECT_EQ(read.tangents, record.tangents);
    EXPECT_EQ(read.flag, flag);
    EXPECT_EQ(read.options.convergeInit, 1);
    EXPECT_EQ(read.options.reachBoundary[0], 0);
    EXPECT_EQ(read.options.reachBoundary[1], 1);
    EXPECT_EQ(read.options.nonCutting, 1);
    EXPECT_EQ(read.options.onlyBetweenInits, 1);
  }

  // Without signs or tangents the flags say so and nothing follows them.
  KORSurSurStartingPoints bare;
  bare.points = {1., 2., 3., 4.};
  std::istringstream stream(Written(bare));
  const KORSurSurStartingPoints read = KORReadStartingPoints(stream);
  EXPECT_FALSE(read.hasSigns);
  EXPECT_FALSE(read.hasTangents);
  EXPECT_EQ(read.GetNumberOfPoints(), 1);
}

TEST(KORSurSurStartingPoints, EveryTruncationAndBadCountRaisesInvalidArgument)
{
  const std::string text = Written(TwoPointRecord());
  // Cut before the last value's end: whatever is missing, the reader says so.
  const size_t lastValue = text.find_last_not_of("\n ");
  for (size_t length = 0; length <= lastValue; ++length)
    EXPECT_EQ(RaisedReading(text.substr(0, length)), badStream) << "length " << length;
  EXPECT_EQ(RaisedReading(text), KORRaised{});

  for (const char* count : {"-1", "1000001", "99999999999999999999", "x"})
    EXPECT_EQ(RaisedReading(std::string("1\n2\n") + count + "\n"), badStream) << count;
  EXPECT_EQ(RaisedReading("1\n2\n1\n0 0 nan 0\n0\n0\n \n0\n0 0\n0\n0\n"), badStream);
  EXPECT_EQ(RaisedReading("1\n2\n0\n0\n0\n \n0\n0 0\n0\n0\n"), KORRaised{});

  // Garbled bytes either still read or raise that one error, whatever they hit.
  std::mt19937 random(15);
  for (int trial = 0; trial < 500; ++trial)
  {
    std::string garbled = text;
    for (int k = 0; k < 3; ++k)
      garbled[random() % garbled.size()] = static_cast<char>(random() % 256);
    const KORRaised raised = RaisedReading(garbled);
    EXPECT_TRUE(raised == KORRaised{} || raised == badStream) << garbled;
  }
}

TEST(KORSurSurStartingPoints, DebugFileOnlyInAnExistingDirectoryAndNeverThroughALink)
{
  const std::filesystem::path directory = KORUniqueTempFile("starting-points-debug");
  std::filesystem::remove_all(directory);
  std::filesystem::create_directories(directory);

  const KORTestEnvironment environment({{"KORMK_NTOV", nullptr}});
  EXPECT_TRUE(KORStartingPointsDebugPath().empty());
  setenv("KORMK_NTOV", (directory / "missing").c_str(), 1);
  EXPECT_TRUE(KORStartingPointsDebugPath().empty());
  setenv("KORMK_NTOV", directory.c_str(), 1);
  const std::filesystem::path path = KORStartingPointsDebugPath();
  EXPECT_EQ(path, directory / "KORMK_SurSurWithInits.txt");

  {
    std::ofstream file;
    ASSERT_TRUE(KOROpenDebugFile(path, false, file));
    file << "first\n";
  }
  {
    std::ofstream file;
    ASSERT_TRUE(KOROpenDebugFile(path, true, file));
    file << "second\n";
  }
  std::ifstream written(path);
  std::stringstream content;
  content << written.rdbuf();
  EXPECT_EQ(content.str(), "first\nsecond\n");

  // A link in place of the file is left alone, and so is its target.
  const std::filesystem::path target = directory / "target.txt";
  std::ofstream(target) << "kept\n";
  std::filesystem::remove(path);
  std::filesystem::create_symlink(target, path);
  std::ofstream file;
  EXPECT_FALSE(KOROpenDebugFile(path, false, file));
  std::ifstream kept(target);
  std::string line;
  std::getline(kept, line);
  EXPECT_EQ(line, "kept");

  std::filesystem::remove_all(directory);
}
