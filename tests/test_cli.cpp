/*
 * Runs the command-line tool through RunTavolin and checks its exit status and captured output for
 * each command. The data command rewrites the given game. The show command prints the board as
 * rows of characters, followed by counters and notes. The options command prints the full option
 * string after applying any overrides. Usage errors must exit with 2 and print nothing, while
 * --help, --version and per-command help exit with 0.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "cli_run.h"

namespace {

using pel::test::RunTavolin;
using pel::test::ShellQuote;
using pel::test::TCliRun;

}  // namespace

TEST(Cli, DataPrintsTheGameWritten) {
  TCliRun r = RunTavolin({"data", "--data", "O1=W,2,1;O2=B,1,1;O3=W,1,2;D3=B,1,1;"});
  EXPECT_EQ(r.status, 0);
  // The O entries come back coloured B, W, B although they were given as W, B, W. P and V entries
  // are placed first, and D3 is unchanged.
  EXPECT_EQ(r.out, "P=B,1;V=1,1,20,20;O1=B,2,1;O2=W,1,1;O3=B,1,2;D3=B,1,1;\n");
}

TEST(Cli, ShowPrintsRowsCountersAndNotes) {
  TCliRun r = RunTavolin({"show", "--options", "BoardSize=9;", "--move", "4", "--data",
                   "P=W,3;S1=5,5,3,0,가;S2=6,6,4,1,;O1=B,2,1;O2=W,1,1;O3=B,1,2;D3=B,1,1;O4=B,1,2;"});
  EXPECT_EQ(r.status, 0);
  // A 9 × 9 board from BoardSize=9, then one line of counters, then the ReplaceList line, which
  // ends in a comma and a space.
  const std::string expected =
      "XO.......\n"
      ".........\n"
      ".........\n"
      ".........\n"
      "....#....\n"
      ".....+...\n"
      ".........\n"
      ".........\n"
      ".........\n"
      "OrderNo=4 OrderNum=6 StartOrderNo=3 StartStoneType=W DeadBlack=0 DeadWhite=0 TimeBlack=0 TimeWhite=0\n"
      "ReplaceList=●6-○5, \n";
  EXPECT_EQ(r.out, expected);
}

TEST(Cli, OptionsAppliesAndPrints) {
  EXPECT_EQ(RunTavolin({"options"}).out,
            "BoardSize=19;BoardColor=WoodColor;ShowOrderNo=1;ShowRuller=1;SoundEnabled=0;\n");
  // Only the given keys change; ShowOrderNo and ShowRuller keep their defaults.
  EXPECT_EQ(RunTavolin({"options", "BoardSize=13;BoardColor=$FF0000;SoundEnabled=1;"}).out,
            "BoardSize=13;BoardColor=$FF0000;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;\n");
}

TEST(Cli, UsageErrorsExitWithTwo) {
  const std::initializer_list<std::string> cases[] = {
      {},
      {"frobnicate"},
      {"show"},
      {"show", "--data"},
      {"show", "--move", "x", "--data", "O1=B,4,4;"},
      {"data", "--bogus", "--data", "O1=B,4,4;"},
      {"options", "a", "b"},
  };
  for (const auto& args : cases) {
    TCliRun r = RunTavolin(args);
    // Each case must fail with status 2 and no output; the first argument names the case, or
    // (none) when there are no arguments.
    EXPECT_EQ(r.status, 2) << (args.size() ? *args.begin() : "(none)");
    EXPECT_EQ(r.out, "");
  }
  TCliRun help = RunTavolin({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* word : {"data", "show", "options", "--options", "--move"})
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
  const TCliRun version = RunTavolin({"--version"});
  EXPECT_EQ(version.status, 0);
  // rfind with position 0 can only match at the start, so this checks that the output begins with
  // "tavolin ".
  EXPECT_EQ(version.out.rfind("tavolin ", 0), 0u) << version.out;
  // A command's help is its own usage, with the options the commands share.
  for (const auto& args : std::vector<std::vector<std::string>>{{"render", "--help"}, {"help", "render"}}) {
    const TCliRun one = RunTavolin(args);
    EXPECT_EQ(one.status, 0) << args[0];
    EXPECT_NE(one.out.find("tavolin render"), std::string::npos) << args[0];
    EXPECT_NE(one.out.find("--options"), std::string::npos) << args[0];
    EXPECT_EQ(one.out.find("tavolin convert"), std::string::npos) << args[0];
  }
  // Help for an unknown command is a usage error.
  EXPECT_EQ(RunTavolin({"help", "bogus"}).status, 2);
}
