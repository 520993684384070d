// The worker that analyses long data-file texts away from the page: the same
// engine module, placed before this script in the worker's source, and the
// same analysis as on the page.
import {serveRequests} from './engine-start.js';
import {analysisOf} from './one-analysis.js';

serveRequests((request, engine, error) => {
  const answer = engine ? analysisOf(engine, request) : {error: String(error)};
  self.postMessage({analysis: request.analysis, ...answer});
});
