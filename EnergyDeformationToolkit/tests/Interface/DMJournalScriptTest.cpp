#include "../Constraints/CstrnTestRig.h"
#include "DMCstrnInterface.h"
#include "DMJournal.h"
#include "DMJournalFile.h"
#include "DMLoadInterface.h"
#include "DMModelInterface.h"
#include "DMShapeSettingsInterface.h"
#include "DMSolveInterface.h"
#include "DMTagInterface.h"
#include "DS_dmod.h"
#include "KORChildProcess.h"
#include "KORUniqueTempFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace
{
std::string scriptRead(const std::string& iPath)
{
  std::ifstream stream(iPath, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

std::string scriptPtr(const void* p)
{
  return std::to_string(reinterpret_cast<long>(p));
}

// The pointers the script meets, written as the journal writes them.
struct ScriptPointers
{
  std::string shape, model, cstrn, load;
};

// The nested blocks the script meets more than once.
std::string scriptParseTagFlag(const std::string& model)
{
  std::string t;
  t += "\n >>>Calling cascade DM_parse_tag_flag with 2 input arg values : \n";
  t += "    int tag_flag = 1\n";
  t += "    DS_dmod * dmod = " + model + "\n";
  t += " <<<Exiting cascade DM_parse_tag_flag with 2 output arg values : \n";
  t += "    int rtn_err = 0\n";
  t += "    int walk_flag = 0\n";
  t += "    Returning      DS_dmod *  = " + model + "\n";
  t += "\n";
  return t;
}

std::string scriptAssignNextTag(const std::string& model, int tag)
{
  std::string t;
  t += "\n >>>Calling cascade DM_assign_next_tag with 1 input arg values : \n";
  t += "    DS_dmod * dmod = " + model + "\n";
  t += " <<<Exiting cascade DM_assign_next_tag with 1 output arg values : \n";
  t += "    int rtn_err = 0\n";
  t += "    Returning      int  = " + std::to_string(tag) + "\n";
  t += "\n";
  return t;
}

// The journal of the script, written from the line formats: entry blocks only with cascade 0; with bit 0
// the nested DM_ calls too, labelled "cascade". Nothing here calls a support callback, so bit 1 adds nothing.
std::string scriptExpected(int cascade, const std::string& path, const ScriptPointers& p)
{
  const bool nested = (cascade & 1) != 0;
  std::string t;
  t += "\n >>>Calling entry DM_journal_on with 2 input arg values : \n";
  t += "    int cascade = " + std::to_string(cascade) + "\n";
  t += "    char * file_name max_sized[256] = \"" + path + "\"\n";
  t += " <<<Exiting entry DM_journal_on with 1 output arg values : \n";
  t += "    int rtn_err = 0\n";
  t += "\n";

  t += "\n >>>Calling entry DM_make_dmod_surface with 15 input arg values : \n";
  t += "    int draw_state = 0\n";
  t += "    int tag = 2\n";
  t += "    DS_pfunc * pfunc = " + p.shape + "\n";
  t += "    void * dmod_entity = 0\n";
  t += "    double au = 1\n";
  t += "    double av = 1\n";
  t += "    double atheta = 0\n";
  t += "    double bu = 1\n";
  t += "    double bv = 1\n";
  t += "    double btheta = 0\n";
  t += "    double gamma = 0\n";
  t += "    double delta = 0\n";
  t += "    double dt = 1\n";
  t += "    double mass = 0\n";
  t += "    double damp = 0\n";
  t += " <<<Exiting entry DM_make_dmod_surface with 1 output arg values : \n";
  t += "    int rtn_err = 0\n";
  t += "    Returning      DS_dmod *  = " + p.model + "\n";
  t += "\n";

  t += "\n >>>Calling entry DM_add_pt_cstrn with 12 input arg values : \n";
  t += "    int tag_flag = 1\n";
  t += "    int domain_flag = 0\n";
  t += "    int behavior = 8\n";
  t += "    int tag = -1\n";
  t += "    DS_dmod * dmod = " + p.model + "\n";
  t += "    DS_dmod * parent_dmod = 0\n";
  t += "    double array dpt sized[2] = [ 0.5, 1 ]\n";
  t += "    double array ipt sized[3] = [ 3.25, -1.5, 2 ]\n";
  t += "    double array itang sized[3] =  0\n";
  t += "    void * src_data = 0\n";
  t += "    DS_CSTRN_SRC src_type = 2\n";
  t += "    double tang_gain = 0.1\n";
  if (nested)
  {
    t += scriptParseTagFlag(p.model);
    t += "\n >>>Calling cascade DM_scale_dmod_dpt_to_pfunc with 3 input arg values : \n";
    t += "    DS_dmod * dmod = " + p.model + "\n";
    t += "    int domain_dim = 2\n";
    t += "    double array uv sized[2] = [ 0.5, 1 ]\n";
    t += " <<<Exiting cascade DM_scale_dmod_dpt_to_pfunc with 2 output arg values : \n";
    t += "    int rtn_err = 0\n";
    t += "    double array uv sized[2] = [ 0.5, 1 ]\n";
    t += "\n";
    t += scriptAssignNextTag(p.model, 3);
  }
  t += " <<<Exiting entry DM_add_pt_cstrn with 1 output arg values : \n";
  t += "    int rtn_err = 0\n";
  t += "    Returning      int  = 3\n";
  t += "\n";

  t += "\n >>>Calling entry DM_add_spring with 8 input arg values : \n";
  t += "    int tag_flag = 1\n";
  t += "    int domain_flag = 1\n";
  t += "    int ipt_flag = 0\n";
  t += "    int tag = -1\n";
  t += "    DS_dmod * dmod = " + p.model + "\n";
  t += "    double array dpt sized[2] = [ 0.25, 0.5 ]\n";
  t += "    double array ipt sized[3] =  0\n";
  t += "    double gain = 2.5\n";
  if (nested)
  {
    t += scriptParseTagFlag(p.model);
    t += "\n >>>Calling cascade DM_scale_unit_dpt_to_pfunc with 3 input arg values : \n";
    t += "    DS_pfunc * pfunc = " + p.shape + "\n";
    t += "    int domain_dim = 2\n";
    t += "    double array uv sized[2] = [ 0.25, 0.5 ]\n";
    t += " <<<Exiting cascade DM_scale_unit_dpt_to_pfunc with 2 output arg values : \n";
    t += "    int rtn_err = 0\n";
    t += "    double array uv sized[2] = [ 0.25, 1 ]\n";
    t += "\n";
    t += scriptAssignNextTag(p.model, 4);
  }
  t += " <<<Exiting entry DM_add_spring with 1 output arg values : \n";
  t += "    int rtn_err = 0\n";
  t += "    Returning      int  = 4\n";
  t += "\n";

  t += "\n >>>Calling entry DM_solve with 3 input arg values : \n";
  t += "    int iter_count = 1\n";
  t += "    DS_dmod * dmod = " + p.model + "\n";
  t += "    double max_move = 0\n";
  t += " <<<Exiting entry DM_solve with 1 output arg values : \n";
  t += "    int rtn_err = 0\n";
  t += "\n";

  t += "\n >>>Calling entry DM_get_cstrn_state with 2 input arg values : \n";
  t += "    int tag = 3\n";
  t += "    DS_dmod * dmod = " + p.model + "\n";
  if (nested)
  {
    t += "\n >>>Calling cascade DM_find_cstrn_by_tag with 2 input arg values : \n";
    t += "    int tag = 3\n";
    t += "    DS_dmod * dmod = " + p.model + "\n";
    t += dmJournalNestedActivePatch(p.model);
    t += " <<<Exiting cascade DM_find_cstrn_by_tag with 3 output arg values : \n";
    t += "    int rtn_err = 0\n";
    t += "    int patch_tag1 = 2\n";
    t += "    int patch_tag2 = -1\n";
    t += "    Returning      DS_cstrn *  = " + p.cstrn + "\n";
    t += "\n";
  }
  t += " <<<Exiting entry DM_get_cstrn_state with 1 output arg values : \n";
  t += "    int rtn_err = 0\n";
  t += "    Returning      int  = 1\n";
  t += "\n";

  // Removing the spring: a patch, then a constraint, then a load with the tag is looked for.
  t += "\n >>>Calling entry DM_rm_tag_object with 3 input arg values : \n";
  t += "    int tag = 4\n";
  t += "    DS_dmod * dmod = " + p.model + "\n";
  t += "    int deletable_flag = 1\n";
  if (nested)
  {
    t += "\n >>>Calling cascade DM_find_patch_by_tag with 2 input arg values : \n";
    t += "    int tag = 4\n";
    t += "    DS_dmod * dmod = " + p.model + "\n";
    t += " <<<Exiting cascade DM_find_patch_by_tag with 1 output arg values : \n";
    t += "    int rtn_err = -114\n";
    t += "    Returning      DS_dmod *  = 0\n";
    t += "\n";
    t += "\n >>>Calling cascade DM_find_cstrn_by_tag with 2 input arg values : \n";
    t += "    int tag = 4\n";
    t += "    DS_dmod * dmod = " + p.model + "\n";
    t += dmJournalNestedActivePatch(p.model);
    t += " <<<Exiting cascade DM_find_cstrn_by_tag with 3 output arg values : \n";
    t += "    int rtn_err = -120\n";
    t += "    int patch_tag1 = 2\n";
    t += "    int patch_tag2 = -1\n";
    t += "    Returning      DS_cstrn *  = 0\n";
    t += "\n";
    t += "\n >>>Calling cascade DM_find_load_by_tag with 2 input arg values : \n";
    t += "    int tag = 4\n";
    t += "    DS_dmod * dmod = " + p.model + "\n";
    t += dmJournalNestedActivePatch(p.model);
    t += " <<<Exiting cascade DM_find_load_by_tag with 2 output arg values : \n";
    t += "    int rtn_err = 0\n";
    t += "    int patch_tag = 2\n";
    t += "    Returning      DS_load *  = " + p.load + "\n";
    t += "\n";
  }
  t += " <<<Exiting entry DM_rm_tag_object with 2 output arg values : \n";
  t += "    int rtn_err = 0\n";
  t += "    DS_dmod * detached_dmod = 0\n";
  t += "    Returning      DS_TAGS  = 4\n";
  t += "\n";
  return t;
}
} // namespace

// Make, constrain, load, solve, query, remove, journaled with cascade 0, 1 and 3: the file equals the text
// written from the formats, byte for byte.
TEST(DMJournalScript, ScriptedCallsJournalByteForByte)
{
  for (const int cascade : {0, 1, 3})
  {
    KOR_EXPECT_PASSES_IN_CHILD_PROCESS_WITHIN(KORChildHangSeconds, [cascade] {
      DS_pfunc* shape = cstrn_rig::Surface(4);
      const std::string path = KORUniqueTempFile("journal-script" + std::to_string(cascade) + ".txt");
      int rtn = 0;
      DM_journal_on(rtn, const_cast<char*>(path.c_str()), cascade);
      ASSERT_EQ(rtn, 0);
      DS_dmod* model = DM_make_dmod_surface(rtn, shape, nullptr, 0, 2, 1.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 0.0, 1.0,
                                            0.0, 0.0);
      ASSERT_EQ(rtn, 0);
      double dpt[2] = {0.5, 1.0}, ipt[3] = {3.25, -1.5, 2.0};
      const int c = DM_add_pt_cstrn(rtn, model, 1, nullptr, 0, dpt, ipt, nullptr, nullptr, ds_src_user,
                                    DS_CST_POS_1, 0.1, -1);
      double spt[2] = {0.25, 0.5};
      const int s = DM_add_spring(rtn, model, 1, 1, spt, nullptr, 0, 2.5, -1);
      const ScriptPointers pointers{scriptPtr(shape), scriptPtr(model), scriptPtr(model->cstrns),
                                    scriptPtr(model->loads)};
      DM_solve(rtn, model, 1, 0.0);
      EXPECT_EQ(DM_get_cstrn_state(rtn, model, c), 1);
      DS_dmod* detached = nullptr;
      EXPECT_EQ(DM_rm_tag_object(rtn, model, s, detached, 1), 4);
      EXPECT_EQ(scriptRead(path), scriptExpected(cascade, path, pointers));
    });
  }
}
