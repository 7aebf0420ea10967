// Runs the page's link so that only the code that can be on the stack while the page waits is
// made able to suspend (ASYNCIFY_ONLY), everything else left as compiled: the page is smaller and
// starts sooner. The list is worked out from the linked code itself on every link, so it cannot
// go stale:
//  1. the page is linked once as given, with the function names kept and nothing made able to
//     suspend but main, into a scratch folder;
//  2. WaitingFunctions.js reads that code as the optimizer prints it and finds every function
//     that can reach a waiting import (ASYNCIFY_IMPORTS);
//  3. the page is linked again as given with that list.
// The link's list of functions that never wait (ASYNCIFY_REMOVE) is kept as what it says: those
// functions and what only they lead to are left out. The link fails when a name there matches
// no function (it says nothing true of the code any more), when a waiting import is not found
// in the code (it was renamed: nothing would wait), or when the second link does not know a
// name of the list (the two links differ).
//   node AsyncifyLink.js LINKER ARGS...   (the page's linker launcher)
'use strict';

const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { waitingFunctions, listed } = require('./WaitingFunctions.js');

const [linker, ...args] = process.argv.slice(2);

function fail(message) {
  process.stderr.write(`AsyncifyLink.js: ${message}\n`);
  process.exit(1);
}

function run(command, commandArgs, options = {}) {
  const result = spawnSync(command, commandArgs,
                           { stdio: ['inherit', options.capture ? 'pipe' : 'inherit', 'pipe'],
                             maxBuffer: 1 << 30, encoding: 'utf8' });
  if (result.error) {
    throw result.error;
  }
  return result;
}

// The names of a list setting given as -sNAME=['a','b'].
function listSetting(name) {
  const index = args.findIndex((a) => a.startsWith(`-s${name}=`));
  if (index < 0) {
    return { index, names: [] };
  }
  const value = args[index].slice(name.length + 3).replace(/^\[|\]$/g, '');
  return { index, names: value ? value.split(',').map((n) => n.trim().replace(/^'|'$/g, '')) : [] };
}

const never = listSetting('ASYNCIFY_REMOVE');
const imports = listSetting('ASYNCIFY_IMPORTS').names.map((n) => n.replace(/^env\./, ''));
const given = args.filter((_, i) => i !== never.index);
const output = given.indexOf('-o');
if (output < 0 || !imports.length) {
  fail('expected the page\'s output (-o) and its waiting imports (-sASYNCIFY_IMPORTS)');
}

// Emscripten reads dots in a list's file name as spaces.
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'tavorin-link-'));
if (/[.#?,]/.test(scratch)) {
  fail(`the scratch folder ${scratch} has a character a list's file name may not have`);
}
try {
  const probe = [...given];
  probe[output + 1] = path.join(scratch, 'probe.html');
  const probed = run(linker, [...probe, "-sASYNCIFY_ONLY=['main']", '--profiling-funcs',
                              '-sSINGLE_FILE=0']);
  if (probed.status !== 0) {
    process.stderr.write(probed.stderr);
    process.exit(probed.status === null ? 1 : probed.status);
  }
  const binaryen = run(path.join(path.dirname(linker), 'em-config'), ['BINARYEN_ROOT'],
                       { capture: true }).stdout.trim();
  const printed = run(path.join(binaryen, 'bin', 'wasm-opt'),
                      [path.join(scratch, 'probe.wasm'), '--print'], { capture: true });
  if (printed.status !== 0) {
    process.stderr.write(printed.stderr);
    fail('the optimizer could not print the page\'s code');
  }
  const found = waitingFunctions(printed.stdout, imports, never.names);
  if (found.unmatched.length) {
    fail('a pattern of the never-waiting list matches no function: ' +
         `${found.unmatched.join(', ')}; drop it or name the function as it is now`);
  }
  const missing = imports.filter((name) => !found.waits[name]);
  if (missing.length) {
    fail(`the page's code never calls the waiting import ${missing.join(', ')}: renamed?`);
  }
  const list = path.join(scratch, 'waiting');
  fs.writeFileSync(list, [...new Set(found.names.map(listed))].join(','));

  const linked = run(linker, [...given, `-sASYNCIFY_ONLY=['@${list}']`]);
  process.stderr.write(linked.stderr);
  const unknown = linked.stderr.split('\n')
    .filter((line) => /non-existing function name|non-matching pattern/.test(line));
  if (linked.status === 0 && unknown.length) {
    fail('the page\'s link does not know a function the first link had; the two must agree');
  }
  process.exitCode = linked.status === null ? 1 : linked.status;
} finally {
  fs.rmSync(scratch, { recursive: true, force: true });
}
