#ifndef KORCreationReplay_h
#define KORCreationReplay_h

#include "KORString.h"

#include <functional>

class KORBaseUnknown;
class KORGeometry;
class KORTOVOutput;

// The replay text of the factory's creations, written while the log book is active and idle:
//
//   // Line Creation
//     KORLine *Fact1_LineTOV12;
//     {
//     ...declarations of the arguments...
//       Fact1_LineTOV12 = Fact1->CreateLine(Origin,Vector);
//       KORTOVJournalObj Journ3 ("OpFacto4", FACTO, KORTOVJournalObj::DEFAULT_NATURE, Fact1,NULL, Fact1_LineTOV12);
//       SetJournalObj(&Journ3, Fact1_LineTOV12);
//     }
//
// and the journal object of the operator kind FACTO that labels the new object. With the log book
// inactive nothing is written and no label is made.
class KORCreationReplay
{
public:
  // 1 when creations are to be written.
  static bool IsWanted();
  // The standard form: iKind the kind word ("Line"), iInterface the created interface ("KORLine"),
  // iDeclare writes the declarations of the arguments, iArguments the argument list of the call.
  // iBody is the factory given to the label. Nothing is built while no creation is to be written.
  template <class Declare>
  static void WriteStandard(KORBaseUnknown* iBody, KORGeometry* iResult, const char* iKind, const char* iInterface,
                            const Declare& iDeclare, const char* iArguments)
  {
    if (IsWanted() && iResult)
      WriteStandardBlock(iBody, iResult, iKind, iInterface, iDeclare, iArguments);
  }

  // The parts of a block that differ from one creation to another; the standard form is one case.
  struct Block
  {
    // The kind word of the header ("Line") and the created interface ("KORLine").
    const char* kind = "";
    const char* interfaceName = "";
    // Runs once the factory is named, before the new object's declaration (may be empty).
    std::function<void()> afterFactory;
    // Runs after the new object's declaration (may be empty).
    std::function<void()> declare;
    // Writes the call that follows "<factory>->", up to its ";".
    std::function<void(KORTOVOutput&)> call;
    // What follows "SetJournalObj(&<journal>, <object>", and the end of the block.
    const char* journalEnding = ");\n";
    const char* closing = "  }\n\n";
  };
  static void Write(KORBaseUnknown* iBody, KORGeometry* iResult, const Block& iBlock);
  // The name under which the replay program reaches the factory of iResult (declared on first use).
  static KORString FactoryName(const KORGeometry* iResult);

private:
  static void WriteStandardBlock(KORBaseUnknown* iBody, KORGeometry* iResult, const char* iKind,
                                 const char* iInterface, const std::function<void()>& iDeclare,
                                 const char* iArguments);
};

#endif
