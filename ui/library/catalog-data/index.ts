// The catalog in its fixed order. Each record lives in its own file, named by its number
// and id; see README.md for the format and the rules the content check enforces.
import type { CatalogRecord } from '../catalog-types';
import neck_rolls from './001-neck_rolls';
import shoulder_rolls from './002-shoulder_rolls';
import standing_stretch from './003-standing_stretch';
import torso_twists from './004-torso_twists';
import wrist_circles from './005-wrist_circles';
import side_bends from './006-side_bends';
import calf_raises from './007-calf_raises';
import hip_circles from './008-hip_circles';
import jumping_jacks from './009-jumping_jacks';
import high_knees from './010-high_knees';
import squats from './011-squats';
import butt_kicks from './012-butt_kicks';
import skaters from './013-skaters';
import march_in_place from './014-march_in_place';
import step_jacks from './015-step_jacks';
import mountain_climbers from './016-mountain_climbers';
import desk_pushups from './017-desk_pushups';
import lunges from './018-lunges';
import chair_dips from './019-chair_dips';
import wall_sit from './020-wall_sit';
import plank from './021-plank';
import glute_bridge from './022-glute_bridge';
import pushups from './023-pushups';
import knee_pushups from './024-knee_pushups';
import wide_pushups from './025-wide_pushups';
import diamond_pushups from './026-diamond_pushups';
import pike_pushups from './027-pike_pushups';
import burpees from './028-burpees';
import jump_squats from './029-jump_squats';
import sumo_squats from './030-sumo_squats';
import reverse_lunges from './031-reverse_lunges';
import side_lunges from './032-side_lunges';
import single_leg_bridge from './033-single_leg_bridge';
import donkey_kicks from './034-donkey_kicks';
import fire_hydrants from './035-fire_hydrants';
import superman from './036-superman';
import reverse_snow_angels from './037-reverse_snow_angels';
import bird_dog from './038-bird_dog';
import side_plank from './039-side_plank';
import plank_shoulder_taps from './040-plank_shoulder_taps';
import crunches from './041-crunches';
import bicycle_crunches from './042-bicycle_crunches';
import leg_raises from './043-leg_raises';
import dead_bug from './044-dead_bug';
import hollow_hold from './045-hollow_hold';
import inchworm from './046-inchworm';
import bear_crawl from './047-bear_crawl';
import cat_cow from './048-cat_cow';
import childs_pose from './049-childs_pose';
import hamstring_stretch from './050-hamstring_stretch';
import quad_stretch from './051-quad_stretch';
import hip_flexor_stretch from './052-hip_flexor_stretch';
import chest_stretch from './053-chest_stretch';
import db_goblet_squat from './054-db_goblet_squat';
import db_sumo_squat from './055-db_sumo_squat';
import db_lunges from './056-db_lunges';
import db_step_up from './057-db_step_up';
import db_romanian_deadlift from './058-db_romanian_deadlift';
import db_calf_raise from './059-db_calf_raise';
import db_floor_press from './060-db_floor_press';
import db_floor_fly from './061-db_floor_fly';
import db_pullover from './062-db_pullover';
import db_shoulder_press from './063-db_shoulder_press';
import db_lateral_raise from './064-db_lateral_raise';
import db_front_raise from './065-db_front_raise';
import db_reverse_fly from './066-db_reverse_fly';
import db_bent_over_row from './067-db_bent_over_row';
import db_one_arm_row from './068-db_one_arm_row';
import db_shrugs from './069-db_shrugs';
import db_biceps_curl from './070-db_biceps_curl';
import db_hammer_curl from './071-db_hammer_curl';
import db_overhead_extension from './072-db_overhead_extension';
import db_kickback from './073-db_kickback';
import db_russian_twist from './074-db_russian_twist';
import db_thruster from './075-db_thruster';
import kb_swing from './076-kb_swing';
import kb_goblet_squat from './077-kb_goblet_squat';
import kb_reverse_lunge from './078-kb_reverse_lunge';
import kb_deadlift from './079-kb_deadlift';
import kb_single_leg_deadlift from './080-kb_single_leg_deadlift';
import kb_clean from './081-kb_clean';
import kb_press from './082-kb_press';
import kb_snatch from './083-kb_snatch';
import kb_high_pull from './084-kb_high_pull';
import kb_row from './085-kb_row';
import kb_halo from './086-kb_halo';
import kb_windmill from './087-kb_windmill';
import kb_turkish_getup from './088-kb_turkish_getup';
import kb_russian_twist from './089-kb_russian_twist';
import kb_farmer_walk from './090-kb_farmer_walk';
import band_squat from './091-band_squat';
import band_lateral_walk from './092-band_lateral_walk';
import band_clamshell from './093-band_clamshell';
import band_glute_kickback from './094-band_glute_kickback';
import band_good_morning from './095-band_good_morning';
import band_chest_press from './096-band_chest_press';
import band_shoulder_press from './097-band_shoulder_press';
import band_lateral_raise from './098-band_lateral_raise';
import band_pull_apart from './099-band_pull_apart';
import band_face_pull from './100-band_face_pull';
import band_row from './101-band_row';
import band_lat_pulldown from './102-band_lat_pulldown';
import band_biceps_curl from './103-band_biceps_curl';
import band_triceps_pushdown from './104-band_triceps_pushdown';
import band_pallof_press from './105-band_pallof_press';
import band_woodchop from './106-band_woodchop';
import pullups from './107-pullups';
import chinups from './108-chinups';
import hanging_knee_raises from './109-hanging_knee_raises';
import dead_hang from './110-dead_hang';
import bar_dips from './111-bar_dips';
import bar_l_sit from './112-bar_l_sit';
import wall_bar_leg_raises from './113-wall_bar_leg_raises';
import wall_bar_hamstring_stretch from './114-wall_bar_hamstring_stretch';
import standing_back_extension from './115-standing_back_extension';
import standing_cat_cow from './116-standing_cat_cow';
import seated_pelvic_tilt from './117-seated_pelvic_tilt';
import seated_sciatic_slider from './118-seated_sciatic_slider';
import seated_figure_four from './119-seated_figure_four';
import standing_hip_flexor_stretch from './120-standing_hip_flexor_stretch';
import chin_tucks from './121-chin_tucks';
import neck_isometrics from './122-neck_isometrics';
import upper_trap_stretch from './123-upper_trap_stretch';
import scapular_squeeze from './124-scapular_squeeze';
import chair_thoracic_extension from './125-chair_thoracic_extension';
import standing_open_book from './126-standing_open_book';
import wall_slides from './127-wall_slides';
import self_resisted_lateral_raise from './128-self_resisted_lateral_raise';
import self_resisted_shrugs from './129-self_resisted_shrugs';
import desk_bird_dog from './130-desk_bird_dog';
import wall_side_plank from './131-wall_side_plank';
import palm_press_antirotation from './132-palm_press_antirotation';
import chair_sit_to_stand from './133-chair_sit_to_stand';
import standing_hip_extension from './134-standing_hip_extension';
import standing_hip_abduction from './135-standing_hip_abduction';

export const catalogRecords: readonly CatalogRecord[] = [
  neck_rolls,
  shoulder_rolls,
  standing_stretch,
  torso_twists,
  wrist_circles,
  side_bends,
  calf_raises,
  hip_circles,
  jumping_jacks,
  high_knees,
  squats,
  butt_kicks,
  skaters,
  march_in_place,
  step_jacks,
  mountain_climbers,
  desk_pushups,
  lunges,
  chair_dips,
  wall_sit,
  plank,
  glute_bridge,
  pushups,
  knee_pushups,
  wide_pushups,
  diamond_pushups,
  pike_pushups,
  burpees,
  jump_squats,
  sumo_squats,
  reverse_lunges,
  side_lunges,
  single_leg_bridge,
  donkey_kicks,
  fire_hydrants,
  superman,
  reverse_snow_angels,
  bird_dog,
  side_plank,
  plank_shoulder_taps,
  crunches,
  bicycle_crunches,
  leg_raises,
  dead_bug,
  hollow_hold,
  inchworm,
  bear_crawl,
  cat_cow,
  childs_pose,
  hamstring_stretch,
  quad_stretch,
  hip_flexor_stretch,
  chest_stretch,
  db_goblet_squat,
  db_sumo_squat,
  db_lunges,
  db_step_up,
  db_romanian_deadlift,
  db_calf_raise,
  db_floor_press,
  db_floor_fly,
  db_pullover,
  db_shoulder_press,
  db_lateral_raise,
  db_front_raise,
  db_reverse_fly,
  db_bent_over_row,
  db_one_arm_row,
  db_shrugs,
  db_biceps_curl,
  db_hammer_curl,
  db_overhead_extension,
  db_kickback,
  db_russian_twist,
  db_thruster,
  kb_swing,
  kb_goblet_squat,
  kb_reverse_lunge,
  kb_deadlift,
  kb_single_leg_deadlift,
  kb_clean,
  kb_press,
  kb_snatch,
  kb_high_pull,
  kb_row,
  kb_halo,
  kb_windmill,
  kb_turkish_getup,
  kb_russian_twist,
  kb_farmer_walk,
  band_squat,
  band_lateral_walk,
  band_clamshell,
  band_glute_kickback,
  band_good_morning,
  band_chest_press,
  band_shoulder_press,
  band_lateral_raise,
  band_pull_apart,
  band_face_pull,
  band_row,
  band_lat_pulldown,
  band_biceps_curl,
  band_triceps_pushdown,
  band_pallof_press,
  band_woodchop,
  pullups,
  chinups,
  hanging_knee_raises,
  dead_hang,
  bar_dips,
  bar_l_sit,
  wall_bar_leg_raises,
  wall_bar_hamstring_stretch,
  standing_back_extension,
  standing_cat_cow,
  seated_pelvic_tilt,
  seated_sciatic_slider,
  seated_figure_four,
  standing_hip_flexor_stretch,
  chin_tucks,
  neck_isometrics,
  upper_trap_stretch,
  scapular_squeeze,
  chair_thoracic_extension,
  standing_open_book,
  wall_slides,
  self_resisted_lateral_raise,
  self_resisted_shrugs,
  desk_bird_dog,
  wall_side_plank,
  palm_press_antirotation,
  chair_sit_to_stand,
  standing_hip_extension,
  standing_hip_abduction,
];
