#include "KORChildProcess.h"
#include "Support/JournalTestSupport.h"
#include "KORSharedTestDirectory.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCrvParamRefMonoArc.h"
#include "KORKnotVector.h"
#include "KORListPtrKORCrvLimits.h"
#include "KORListPtrKORCurve.h"
#include "KORMathAxis.h"
#include "KORMathBox.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"
#include "KORRawCollint.h"
#include "KORTOVJournalObj.h"
#include "KORTOVJournalOperator.h"
#include "KORTOVLogBook.h"
#include "KORTOVLogItems.h"
#include "KORTOVOperator.h"
#include "KORTOVOutput.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

// The log book records a short session of creations and operator calls; the program it writes is
// compared with data/JournalReplay.golden, which the build also compiles against the headers.

namespace
{
// A line creation of the factory, recorded as the factory's creation functions record it.
void RecordLineCreation(KORTestFactory& ioFactory, KORCurve* iCurve, const KORMathPoint& iStart,
                        const KORMathPoint& iEnd)
{
  if (KORTOVLogBook::GetStatus() != 0)
    return;
  KORTOVOutput& out = KORTOVLogBook::GetStream();
  out << "// Line Creation " << "\n";
  const KORString id = KORTOVLogBook::GetPersistentId(iCurve);
  KORTOVLogBook::StoreRef(iCurve, nullptr);
  const KORString factory = KORTOVInitItem(&ioFactory, nullptr);
  out << "  KORLine *" << id << ";\n  {" << "\n";
  KORMathLogItem("StartPoint", iStart);
  KORMathLogItem("EndPoint", iEnd);
  out << "    " << id << " = " << factory << "->CreateLine(StartPoint,EndPoint);" << "\n";
  const KORString journal = KORTOVLogBook::GetTemporaryId("Journ");
  const KORString op = KORTOVJournalOperator::GetOperatorId(FACTO);
  const KORTOVJournalObj label(op, FACTO, KORTOVJournalObj::DEFAULT_NATURE, &ioFactory, nullptr, iCurve);
  SetJournalObj(&label, iCurve);
  out << "    KORTOVJournalObj " << journal << " (\"" << KORTOVLogBook::ReplayString << op
      << "\", FACTO, KORTOVJournalObj::DEFAULT_NATURE, " << factory << ",NULL, " << id << ");" << "\n";
  out << "    SetJournalObj(&" << journal << ", " << id << ");" << "\n" << "  }\n" << "\n";
  out.flush();
}

// An operator creation function: its arguments declared, the call written, the operator named after
// its variable.
template <class Arguments>
JournalTestOperator* RecordOperatorCreation(KORTestFactory& ioFactory, Arguments iArguments)
{
  const int opened = KORTOVLogBook::BeginItem();
  KORString name;
  if (opened)
  {
    name = KORTOVLogBook::GetTemporaryId("Operator");
    const KORString factory = KORTOVInitItem(&ioFactory, nullptr);
    const std::string arguments = iArguments();
    KORTOVLogBook::GetStream() << "    KORTestOperator * " << name << " = CreateTestOperator(" << factory
                               << arguments << ");" << "\n";
  }
  auto* op = new JournalTestOperator(&ioFactory);
  op->Run();
  if (opened)
  {
    op->SetOperatorId(name);
    KORTOVLogBook::CloseItem(addrnull);
  }
  return op;
}

std::string Argument(const KORString& iName) { return ", " + iName.GetText(); }

// The session: a line created, an operator run on it and renamed, and an operator on curves found again
// by their labels, with values of every kind.
void RecordSession(const std::string& iDirectory)
{
  KORTestFactory factory;
  JournalTestCurves c(3, &factory);
  for (int i = 0; i < 3; ++i)
    factory.curves.push_back(c[i]);
  const std::string logBook = iDirectory + "\\JournalReplay.txt";
  const KORTestEnvironment environment({{"TOVLOGBOOK", logBook.c_str()}});
  KORTOVLogBook::Reset();
  if (KORTOVLogBook::GetStatus() != 0)
    return;

  RecordLineCreation(factory, c[0], KORMathPoint(0., 0., 0.), KORMathPoint(1., 0.5, 0.1));
  JournalTestOperator* first = RecordOperatorCreation(factory, [&] {
    return Argument(KORTOVInitItem(c[0], nullptr)) + Argument(KORTOVInitItem(KORMathDirection(0., 0., 1.))) +
           Argument(KORTOVInitItem(BASIC));
  });
  // Renamed from outside a creation: the program renames its operator too.
  first->SetOperatorId(*first->GetOperatorId());

  // The second curve is found again by its tag, the third by a label whose operator name needs escapes
  // and whose history is the line's label.
  KORListPtrKORTOVJournalObj oddHistory;
  oddHistory.Append(GetJournalObj(c[0]));
  const KORTOVJournalObj odd("Odd\"Op\\7", FACTO, KORTOVJournalObj::DEFAULT_NATURE, &factory, &oddHistory, c[2]);
  SetJournalObj(&odd, c[2]);
  const KORKnotVector knots(1, 0, 2, std::array<double, 2>{0., 1.}.data(), std::array<long, 2>{2, 2}.data());
  const KORCrvParam params[] = {KORCrvParam(0.25, &JournalTestReference), KORCrvParam(0.75, &JournalTestReference)};
  KORListPtrKORCrvLimits limits;
  KORCrvLimits limit(0., 1., &JournalTestReference);
  limits.Append(&limit);
  KORRawCollint orientations;
  orientations.Append(1);
  const KORMathBox box(0., 0., 0., 1., 2., 3.);
  JournalTestOperator* second = RecordOperatorCreation(factory, [&] {
    KORListPtrKORCurve curves;
    curves.Append(c[1]);
    curves.Append(c[2]);
    KORListPtrKORCurve lineCurves;
    lineCurves.Append(c[0]);
    std::string arguments = Argument(KORTOVInitJournalItem(curves));
    arguments += Argument(KORTOVInitItem(params, 2, c[0]));
    arguments += Argument(KORTOVInitItem(limits, lineCurves));
    arguments += Argument(KORTOVInitItem(orientations));
    arguments += Argument(KORTOVInitItem(&box));
    KORMathLogItem("Support", KORMathPlane(KORMathPoint(0., 0., 1.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)));
    KORMathLogItem("Knots", knots);
    arguments += ", Support, Knots";
    arguments += Argument(KORTOVInitItem(KORMathTransformation(KORMathVector(1., 2., 3.))));
    arguments += Argument(KORTOVInitItem(ADVANCED));
    return arguments;
  });
  delete second;
  delete first;
  KORTOVLogBook::StopLog();
}
} // namespace

TEST(KORTOVLogBookReplayTest, RecordsACompilableProgram)
{
  const KORSharedTestDirectory shared("kor_replay_");
  // A fresh process records: the running numbers and the counters of operator instances start there.
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS([&] { RecordSession(shared.Path()); });
  const std::filesystem::path golden = std::filesystem::path(KOR_LOGBOOK_TEST_DATA) / "JournalReplay.golden";
  EXPECT_EQ(JournalReadFile(shared.Path() + "/JournalReplay.txt"), JournalReadFile(golden.string()));
}

