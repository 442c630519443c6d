import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vitest/config';
import { APP_VERSION, appFiles, makeBuildId } from './tools/app-files.ts';

const repo = fileURLToPath(new URL('.', import.meta.url));
const publicDir = fileURLToPath(new URL('./ui/public', import.meta.url));
const buildId = process.env.LIMBERLY_BUILD_ID ?? makeBuildId(repo);

export default defineConfig({
  root: publicDir,
  publicDir: false,
  define: {
    __APP_VERSION__: JSON.stringify(APP_VERSION),
    __BUILD_ID__: JSON.stringify(buildId),
  },
  server: { fs: { allow: [repo] } },
  build: {
    outDir: fileURLToPath(new URL('./dist/ui', import.meta.url)),
    emptyOutDir: true,
    target: 'es2022',
    // The host serves files from memory; inlining assets would only duplicate bytes.
    assetsInlineLimit: 0,
    // The exercise texts are most of the bytes; a file of their own keeps the code's size and
    // the texts' size each measurable against its budget.
    chunkSizeWarningLimit: 600,
    rolldownOptions: {
      output: {
        codeSplitting: { groups: [{ name: 'catalog', test: /ui[\\/]library[\\/]catalog-data[\\/]/ }] },
      },
    },
  },
  plugins: [appFiles(publicDir, buildId)],
  test: {
    root: repo,
    projects: [
      {
        extends: true,
        test: {
          name: 'unit',
          include: ['ui/**/*.test.{ts,tsx}', 'tools/**/*.test.ts'],
          environment: 'node',
          // A zone with daylight saving time, so date rules are tested across its changes.
          env: { TZ: 'Europe/Berlin' },
        },
      },
      {
        extends: true,
        test: {
          name: 'browser',
          include: ['e2e/browser/**/*.test.ts'],
          environment: 'node',
          testTimeout: 30000,
          hookTimeout: 60000,
          // Chromium keeps both cores busy with one file already: two at a time ran slower.
          fileParallelism: false,
        },
      },
      {
        extends: true,
        test: {
          name: 'desktop',
          include: ['e2e/desktop/**/*.test.ts'],
          environment: 'node',
          // Each test starts the real program (WebKit's processes included) at least once.
          testTimeout: 180000,
          hookTimeout: 120000,
          fileParallelism: false,
        },
      },
      {
        extends: true,
        test: {
          name: 'bench-host',
          include: ['e2e/bench/**/*.bench-run.ts'],
          environment: 'node',
          fileParallelism: false,
        },
      },
    ],
  },
});
