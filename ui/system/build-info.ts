/** The program's version and the id of the build that produced this bundle (also in version.json). */
export const buildInfo = Object.freeze({ version: __APP_VERSION__, build: __BUILD_ID__ });
