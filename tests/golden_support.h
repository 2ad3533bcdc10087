// Shared by the tests of kept pictures, the golden screens of tests/golden/
// and the README's of docs/screens/: both lists have the same format and are
// taken by the same runs of the program.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "golden.h"

// This build's program and data, the pictures kept in golden_dir, and
// diff_dir for what a mismatch leaves behind.
GoldenPlaces golden_places(const std::string& golden_dir, const std::string& diff_dir);

// The runs of golden_dir/shots.txt; a list that cannot be read fails the test.
std::vector<GoldenRun> golden_runs_in(const std::string& golden_dir);

// Takes the run again into a fresh diff_dir and compares every picture with
// its kept one; the failures one to a line, empty when all are equal.
std::string check_run(const GoldenPlaces& places, const GoldenRun& run);

std::string joined(const std::vector<std::string>& lines);

// Parametrised tests over runs are named after the runs.
void PrintTo(const GoldenRun& run, std::ostream* os);
std::string run_test_name(const testing::TestParamInfo<GoldenRun>& info);
