// nupurika --check-best: plays hiscore.replay headless from the title and
// tells whether it reaches the best score that hiscore.dat holds.
#pragma once

// In the data folder already entered, with the best-score folder chosen.
// 0: "best score N verified" on standard output; 3: the run or hiscore.dat
// differs (said on standard error); 2: no readable replay; 1: the game could
// not start.
int check_best_score();
