/* The floor for a whole run of tensor3d: a C program that does nothing but
 * the run's file I/O through stdio. It reads the data file to its end and
 * writes a results file of the report's size, and so pays what any program
 * pays to start, read the problem and store the report. Whatever a run of
 * tensor3d costs beyond this process is the price of the program itself.
 *
 * Usage: io_floor <data file> <results file> <report size in bytes>
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv) {
  if (argc != 4) {
    fputs("usage: io_floor <data file> <results file> <report size>\n", stderr);
    return 2;
  }
  const size_t reportSize = strtoul(argv[3], NULL, 10);

  FILE* data = fopen(argv[1], "rb");
  if (data == NULL) return 1;
  char block[4096];
  while (fread(block, 1, sizeof block, data) > 0) {
  }
  fclose(data);

  FILE* results = fopen(argv[2], "wb");
  if (results == NULL) return 1;
  memset(block, ' ', sizeof block);
  int written = 1;
  for (size_t left = reportSize; left > 0;) {
    const size_t part = left < sizeof block ? left : sizeof block;
    if (fwrite(block, 1, part, results) != part) written = 0;
    left -= part;
  }
  return fclose(results) == 0 && written ? 0 : 1;
}
