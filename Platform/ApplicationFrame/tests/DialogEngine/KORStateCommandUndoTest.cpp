#include "KORApplicationFrame.h"
#include "KORDialogAgent.h"
#include "KORDialogState.h"
#include "KOREventLoop.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORFrmEditor.h"
#include "KORStateCommand.h"

#include <gtest/gtest.h>

namespace
{
// Each value of "make" creates a feature in the edited document; "done" ends the command.
class UndoProbeCommand : public KORStateCommand
{
public:
  UndoProbeCommand(KORFeatureDocument* iDocument, bool iUndoAtEnd)
    : KORStateCommand("UndoProbe"), _document(iDocument), _undoAtEnd(iUndoAtEnd)
  {
  }
  void BuildGraph() override
  {
    if (_undoAtEnd)
      ExecuteUndoAtEnd();
    KORDialogState* start = GetInitialState("start");
    start->AddDialogAgent(&make);
    start->AddDialogAgent(&done);
    AddTransition(start, start, IsOutputSetCondition(&make), Action(&UndoProbeCommand::Make));
    AddTransition(start, nullptr, IsOutputSetCondition(&done));
  }
  bool Make(void*)
  {
    _document->CreateFeature("Point", "Point");
    return true;
  }
  KORDialogAgent make{"make"};
  KORDialogAgent done{"done"};

private:
  KORFeatureDocument* _document;
  bool _undoAtEnd;
};

int UndoProbeMembers(const KORFeatureDocument& iDocument)
{
  KORListValKORBaseUnknown_var members;
  iDocument.ListMembersHere(nullptr, members);
  return members.Size();
}
} // namespace

// Each action is one step of the edited document's undo record; a command that undoes at its end
// takes its own steps back, and they can be redone.
TEST(KORStateCommandUndo, ActionsAreStepsThatTheCommandMayUndoAtItsEnd)
{
  for (const bool undoAtEnd : {false, true})
  {
    SCOPED_TRACE(undoAtEnd ? "undo at end" : "kept");
    KORApplicationFrame frame;
    auto* document = new KORFeatureDocument();
    frame.CreateEditor(document);
    document->CreateFeature("Pad", "Pad.1");
    auto* command = new UndoProbeCommand(document, undoAtEnd);
    frame.GetEventLoop().Run();
    command->make.Accept();
    command->make.Accept();
    EXPECT_EQ(UndoProbeMembers(*document), 3);
    EXPECT_EQ(document->GetUndoStepCount(), 2);
    command->done.Accept();
    frame.GetEventLoop().Run();
    EXPECT_EQ(UndoProbeMembers(*document), undoAtEnd ? 1 : 3);
    EXPECT_EQ(document->GetRedoStepCount(), undoAtEnd ? 2 : 0);
    if (undoAtEnd)
    {
      EXPECT_EQ(document->Redo(), 1);
      EXPECT_EQ(UndoProbeMembers(*document), 2);
    }
    frame.DeleteEditor(frame.GetCurrentEditor());
    document->Release();
  }
}
