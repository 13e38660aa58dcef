#pragma once

class QTableView;

// Keeps the first column of a grid in place when the grid scrolls sideways: a second view
// over the same model and selection shows that column on top of the grid. Call after the
// grid has its model (and its delegate for the first column, if any).
void PevnySloupec(QTableView* mrizka);
