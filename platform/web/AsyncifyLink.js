// Runs the page's link and fails it when a name in its lists of functions that never wait
// (ASYNCIFY_REMOVE) matches no function: such a name says nothing true of the code any more,
// and the code it meant is instrumented again without a word. The link's own output passes
// through.
//   node AsyncifyLink.js LINKER ARGS...   (the page's linker launcher)
'use strict';

const { spawnSync } = require('node:child_process');

const [linker, ...args] = process.argv.slice(2);
const run = spawnSync(linker, args, { stdio: ['inherit', 'inherit', 'pipe'] });
const errors = run.stderr ? run.stderr.toString() : '';
process.stderr.write(errors);
if (run.error) {
  throw run.error;
}
const unmatched = errors.split('\n').filter((line) => /non-matching pattern/.test(line));
if (run.status === 0 && unmatched.length > 0) {
  process.stderr.write('AsyncifyLink.js: a pattern of the never-waiting list matches no ' +
                       'function; drop it or name the function as it is now\n');
  process.exit(1);
}
process.exit(run.status === null ? 1 : run.status);
